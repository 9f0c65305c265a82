#include "profile/InitPlayerData.h"

#include "engine/platform/Log.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataLimits.h"
#include "profile/SaveNumberText.h"

namespace lc {

void InitPlayerData(bool storeNewPlayer) {
    PlayerData::isNewPlayer = !PlayerData::Load();
    if (!PlayerData::isNewPlayer) PlayerDataLimits::Clamp();
    if (PlayerData::isNewPlayer) {
        PlayerData::InitNewPlayerData();
        if (storeNewPlayer) PlayerData::Save(true);
        LC_LOG_INFO(Save, "new player data made");
    }
    LC_LOG_INFO(Save, SaveNumberText::Format(PlayerData::BoolValue));
    PlayerData::InitRuntimeData();
}

}  // namespace lc
