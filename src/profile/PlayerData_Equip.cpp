#include "profile/PlayerData_Equip.h"

#include "config/ConfigManager.h"
#include "core/GameSettings.h"

namespace lc {

const Configs::Equip* PlayerData_Equip::GetConfig() const {
    if (!config_ || config_->equipId != equipID) config_ = ConfigManager::Equips.Share(equipID);
    return config_.get();
}

std::optional<ProfileSprite> PlayerData_Equip::GetEquipFrameSprite() const {
    const Configs::Equip* cfg = GetConfig();
    if (cfg == nullptr) return std::nullopt;
    return ProfileSprite{GameSettings::Instance().SA_Equip, "zhuangbeige-" + std::to_string(cfg->quality)};
}

}  // namespace lc
