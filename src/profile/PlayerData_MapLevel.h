#pragma once

#include "profile/SaveMember.h"

namespace lc {

// An unlocked map and the player's progress on it.
struct PlayerData_MapLevel {
    int mapId = 0;
    int mapLevelLayer = 1;  // layer of the current or last run; 1 when a run starts
    bool isGetFirstFinishAward = false;
    int succeedLevelCount = 0;  // times cleared
    int succeedMaxLayer = 0;    // deepest layer reached

    static constexpr auto SaveMembers() {
        using R = PlayerData_MapLevel;
        return std::make_tuple(Member("mapId", &R::mapId), Member("mapLevelLayer", &R::mapLevelLayer),
                               Member("isGetFirstFinishAward", &R::isGetFirstFinishAward),
                               Member("succeedLevelCount", &R::succeedLevelCount),
                               Member("succeedMaxLayer", &R::succeedMaxLayer));
    }
    bool operator==(const PlayerData_MapLevel&) const = default;
};

}  // namespace lc
