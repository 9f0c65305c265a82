#pragma once

#include <vector>

#include "profile/SaveMember.h"

namespace lc {

// The level of one camp building (0: not built).
struct PlayerData_CampsiteLv {
    int buildingId = 0;
    int campsiteLv = 0;

    static constexpr auto SaveMembers() {
        using R = PlayerData_CampsiteLv;
        return std::make_tuple(Member("buildingId", &R::buildingId), Member("campsiteLv", &R::campsiteLv));
    }
    bool operator==(const PlayerData_CampsiteLv&) const = default;
};

// The camp's building levels; a building never raised has no entry.
struct PlayerData_Campsite {
    std::vector<PlayerData_CampsiteLv> buildings;

    int GetLv(int buildingId) const;
    void SetLv(int buildingId, int campsiteLv);

    static constexpr auto SaveMembers() {
        return std::make_tuple(Member("buildings", &PlayerData_Campsite::buildings));
    }
    bool operator==(const PlayerData_Campsite&) const = default;
};

}  // namespace lc
