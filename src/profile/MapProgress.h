#pragma once

#include <string>

#include "config/Configs.h"
#include "profile/PlayerData_MapLevel.h"

namespace lc {

// The rules of the maps between runs: unlocking for diamonds behind a cleared predecessor,
// selecting, and the first-clear award. The map screens and the campaign simulator both go
// through here. Nothing here saves.
class MapProgress {
  public:
    // Why an unlock is refused, in the order they are tested.
    enum class UnlockRefusal { None, UnknownMap, AlreadyUnlocked, NotEnoughDiamond, PreMapNotCleared };
    enum class AwardRefusal { None, UnknownMap, NotCleared, AlreadyTaken };

    // A map is unlocked exactly when the profile holds its record.
    static bool IsUnlocked(int mapId);
    static bool IsCleared(const PlayerData_MapLevel& record) { return record.succeedLevelCount > 0; }
    static bool HasDiamondFor(const Configs::Map& map);
    // The predecessor is cleared (a map without one counts as cleared).
    static bool HasSucceedPreMap(const Configs::Map& map);

    static UnlockRefusal CheckUnlock(int mapId);
    // Charges the diamonds, creates the record and selects the map; refused as CheckUnlock.
    static UnlockRefusal Unlock(int mapId);
    // Makes an unlocked map the selected one; false when it is locked or already selected.
    static bool Select(int mapId);

    // Cleared and the award not yet taken.
    static bool IsFirstClearAwardWaiting(const PlayerData_MapLevel& record);
    static bool AnyFirstClearAwardWaiting();
    // The award as four numbers: experience, coins, diamonds, equipment id (0 when none).
    struct Award {
        int exp = 0, coin = 0, diamond = 0, equipId = 0;
    };
    static Award FirstClearAward(const Configs::Map& map);
    // Pays the award once: currencies without single notices, the equipment at star 0, then
    // one asset-bar update, and marks it taken.
    static AwardRefusal TakeFirstClearAward(PlayerData_MapLevel& record);

    // The first map of the table that is locked and could be unlocked now or after paying:
    // its predecessor is cleared. 0 when there is none.
    static int NextUnlockableMap();
};

}  // namespace lc
