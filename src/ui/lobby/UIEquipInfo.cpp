#include "ui/lobby/UIEquipInfo.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "profile/EquipIntensify.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Item.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIEquipInfo)

const char* UIEquipInfo::ClickTypeName(ClickType type) {
    switch (type) {
        case ClickType::EquipWear:
            return "EquipWear";
        case ClickType::EquipStrip:
            return "EquipStrip";
        case ClickType::EquipIntensify:
            return "EquipIntensify";
        case ClickType::EquipReplace:
            return "EquipReplace";
    }
    return "";
}

void UIEquipInfo::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    equipSlot_.InitFind(UIFind::NodeAt(root, "view/equipSlot"));
    textEquipName_ = Find<UIText>(root, "view/textEquipName");
    textParamTitle_ = UIFind::NodeAt(root, "view/textParamTitle");
    UIFind::NodeAt(root, "view/textEquipDesc");
    paramsRoot_ = UIFind::NodeAt(root, "view/equipParamsUI");
    params_.InitFind(paramsRoot_);
    btnWear_ = UIFind::NodeAt(root, "view/opLayout/btnEquipWear");
    btnStrip_ = UIFind::NodeAt(root, "view/opLayout/btnEquipStrip");
    btnReplace_ = UIFind::NodeAt(root, "view/opLayout/btnEquipReplace");
    btnIntensify_ = UIFind::NodeAt(root, "view/opLayout/btnEquipIntensify");
    const std::pair<const char*, void (UIEquipInfo::*)()> buttons[] = {
        {"view/opLayout/btnEquipWear", &UIEquipInfo::OnClick_btnEquipWear},
        {"view/opLayout/btnEquipStrip", &UIEquipInfo::OnClick_btnEquipStrip},
        {"view/opLayout/btnEquipReplace", &UIEquipInfo::OnClick_btnEquipReplace},
        {"view/opLayout/btnEquipIntensify", &UIEquipInfo::OnClick_btnEquipIntensify},
        {"MainTop/btnClose", &UIEquipInfo::OnClick_btnClose},
        {"btnCloseBg", &UIEquipInfo::OnClick_btnClose},
    };
    for (const auto& [path, handler] : buttons)
        if (auto* b = Find<UIButton>(root, path))
            b->onClick.AddListener([this, h = handler] { (this->*h)(); });
}

void UIEquipInfo::OnShow(const UIArgs& args) {
    InitFind();
    if (args.size() > 1 && args[1].IsNumber()) {
        currentShowMode = static_cast<ShowMode>(args[1].AsInt());
        ApplyModeButtons();
    }
    // Loot and award screens hand read-only pieces (nothing to act on); the bag and the hero
    // screen hand their own.
    const UIArg none;
    const UIArg& piece = args.empty() ? none : args[0];
    if (const auto* equip = piece.Pointer<const PlayerData_Equip>()) {
        ShowEquip(*equip, piece.Pointer<PlayerData_Equip>());
    } else if (const auto* item = piece.Pointer<const PlayerData_Item>()) {
        ShowItem(*item, piece.Pointer<PlayerData_Item>());
    } else {
        LC_LOG_WARNING(Ui, "unknown equipment");
    }
}

void UIEquipInfo::ApplyModeButtons() {
    if (btnWear_) btnWear_->SetActive(currentShowMode == ShowMode::EquipWear);
    if (btnStrip_) btnStrip_->SetActive(currentShowMode == ShowMode::EquipStrip);
    if (btnReplace_) btnReplace_->SetActive(currentShowMode == ShowMode::EquipStrip);
}

void UIEquipInfo::ShowEquip(const PlayerData_Equip& equip, PlayerData_Equip* own) {
    const Configs::Equip* config = equip.GetConfig();
    if (!config) {
        LC_LOG_WARNING(Ui, "unknown equipment");
        return;
    }
    currentEquipData = own;
    currentItemData = nullptr;
    const Configs::EquipQuality* quality = ConfigManager::EquipQualitys.Find(config->quality);
    const bool canGrow = quality && equip.starLv < quality->maxStar;
    if (btnIntensify_) btnIntensify_->SetActive(currentShowMode != ShowMode::GameOverEquip && canGrow);
    if (textEquipName_) textEquipName_->SetText(ConfigNames::Equip(*config));
    equipSlot_.UpdateEquipUI(equip);
    equipSlot_.SetActive_textEquipCount(false);
    if (textParamTitle_) textParamTitle_->SetActive(true);
    if (paramsRoot_) paramsRoot_->SetActive(true);
    params_.ShowParams(equip);
}

void UIEquipInfo::ShowItem(const PlayerData_Item& item, PlayerData_Item* own) {
    currentItemData = own;
    currentEquipData = nullptr;
    for (engine::Node* n : {btnIntensify_, btnWear_, btnStrip_, btnReplace_, textParamTitle_, paramsRoot_})
        if (n) n->SetActive(false);
    equipSlot_.UpdateEquipUI(item);
    equipSlot_.SetActive_textEquipCount(false);
    const Configs::Item* config = item.GetConfig();
    if (textEquipName_) textEquipName_->SetText(config ? ConfigNames::Item(*config) : "");
}

void UIEquipInfo::OnClick_btnEquipWear() {
    if (onClickEvent && currentEquipData) onClickEvent(currentEquipData, ClickType::EquipWear);
}

void UIEquipInfo::OnClick_btnEquipStrip() {
    if (onClickEvent && currentEquipData) onClickEvent(currentEquipData, ClickType::EquipStrip);
}

void UIEquipInfo::OnClick_btnEquipReplace() {
    if (onClickEvent && currentEquipData) onClickEvent(currentEquipData, ClickType::EquipReplace);
}

void UIEquipInfo::OnClick_btnEquipIntensify() {
    if (!currentEquipData) return;
    PlayerData_Equip* piece = currentEquipData;
    const auto type = currentShowMode == ShowMode::EquipStrip ? IntensifyTargetType::HeroEquip
                                                              : IntensifyTargetType::EqupList;
    AssetManager::Instance().Close("UIEquipInfo");
    AssetManager::Instance().Open("UIEquipIntensify", {piece, static_cast<int>(type)});
    if (onClickEvent) onClickEvent(piece, ClickType::EquipIntensify);
}

void UIEquipInfo::OnClick_btnClose() {
    AssetManager::Instance().Close("UIEquipInfo");
}

}  // namespace lc
