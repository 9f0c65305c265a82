#include "profile/PlayerData_Item.h"

#include "config/ConfigManager.h"
#include "core/GameSettings.h"

namespace lc {

const Configs::Item* PlayerData_Item::GetConfig() const {
    if (!config_ || config_->itemId != itemID) config_ = ConfigManager::Items.Share(itemID);
    return config_.get();
}

std::optional<ProfileSprite> PlayerData_Item::GetEquipFrameSprite() const {
    return EquipAtlasSprite("zhuangbeige-1");
}

std::optional<ProfileSprite> PlayerData_Item::GetIconSprite() const {
    return EquipAtlasSprite("qianghuashi");
}

std::optional<ProfileSprite> PlayerData_Item::EquipAtlasSprite(const char* name) const {
    if (GetConfig() == nullptr) return std::nullopt;
    return ProfileSprite{GameSettings::Instance().SA_Equip, name};
}

}  // namespace lc
