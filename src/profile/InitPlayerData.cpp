#include "profile/InitPlayerData.h"

#include "engine/platform/Log.h"
#include "profile/PlayerData.h"
#include "profile/SaveNumberText.h"

namespace lc {

void InitPlayerData() {
    PlayerData::isNewPlayer = !PlayerData::Load();
    if (PlayerData::isNewPlayer) {
        PlayerData::InitNewPlayerData();
        PlayerData::Save(true);
        engine::Log::Info("新玩家数据初始化");
    }
    engine::Log::Info(SaveNumberText::Format(PlayerData::BoolValue));
    PlayerData::InitRuntimeData();
}

}  // namespace lc
