#pragma once

#include <cstdint>
#include <vector>

#include "profile/PlayerData_MapLevel.h"
#include "profile/SaveMember.h"

namespace lc {

// The unlocked maps; ids are unique. Returned pointers and references stay valid until a map
// is added.
struct PlayerData_AllMapLevel {
    std::vector<PlayerData_MapLevel> maps;
    std::int64_t lastGetFindErrorAwardTime = 0;  // timestamp of the last run-error award

    // The existing entry, or a new one at layer 1.
    PlayerData_MapLevel& AddMap(int id);
    PlayerData_MapLevel* GetMap(int mapId);
    void UpdateMapSuccendLayer(int id, int currentMapLevelLayer);
    // Back to layer 1 when the map is unlocked (a run starts).
    void ClearMapLayer(int id);
    int GetSucceendMapCount() const;

    static constexpr auto SaveMembers() {
        using R = PlayerData_AllMapLevel;
        return std::make_tuple(Member("maps", &R::maps),
                               Member("lastGetFindErrorAwardTime", &R::lastGetFindErrorAwardTime));
    }
    bool operator==(const PlayerData_AllMapLevel&) const = default;
};

}  // namespace lc
