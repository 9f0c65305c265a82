#include "ui/lobby/UICDKey.h"

#include "core/GameSettings.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "profile/GiftCodes.h"
#include "profile/PlayerData.h"
#include "ui/lobby/ContactPage.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIButton.h"

namespace lc {

LC_REGISTER_SCREEN(UICDKey, {{"btnCloseBg", TemplateProps::Ref(&UICDKey::btnCloseBg)},
                             {"inputField_CDKey", TemplateProps::Ref(&UICDKey::inputField_CDKey)},
                             {"btnConfirm", TemplateProps::Ref(&UICDKey::btnConfirm)},
                             {"btnJoinQQGroup", TemplateProps::Ref(&UICDKey::btnJoinQQGroup)}})

void UICDKey::InitFind() {
    if (found_) return;
    found_ = true;
    const std::pair<engine::NodeRef*, void (UICDKey::*)()> buttons[] = {
        {&btnCloseBg, &UICDKey::OnClick_btnCloseBg},
        {&btnConfirm, &UICDKey::OnClick_btnConfirm},
        {&btnJoinQQGroup, &UICDKey::OnClick_btnJoinQQGroup},
    };
    for (const auto& [ref, handler] : buttons)
        LobbyButtons::Wire(*ref, [this, h = handler] { (this->*h)(); });
    LobbyButtons::Wire(GetNode(), "bg/btnClose", [this] { OnClick_btnCloseBg(); });
}

void UICDKey::OnShow(const UIArgs&) {
    InitFind();
    SetInput("");
}

std::string UICDKey::Input() const {
    engine::Node* n = inputField_CDKey.Get();
    auto* field = n ? n->GetComponent<engine::InputField>() : nullptr;
    return field ? field->GetText() : std::string();
}

void UICDKey::SetInput(const std::string& text) {
    engine::Node* n = inputField_CDKey.Get();
    if (auto* field = n ? n->GetComponent<engine::InputField>() : nullptr) field->SetText(text);
}

void UICDKey::OnClick_btnConfirm() {
    current_CDKey = Input();
    const GiftCodes::Outcome out = GiftCodes::Redeem(current_CDKey);
    switch (out.result) {
        case GiftCodes::Result::Empty:
            LobbyText::Notice(LobbyText::Get("cdkey_empty"));
            return;
        case GiftCodes::Result::Unknown:
            LobbyText::Notice(LobbyText::Get("cdkey_unknown"));
            return;
        case GiftCodes::Result::Used:
            LobbyText::Notice(LobbyText::Get("cdkey_used"));
            return;
        case GiftCodes::Result::Redeemed:
            break;
    }
    if (out.record->openMap && !out.record->openMap->empty()) AnnounceMaps(out.openedMaps);
    AssetManager::Instance().Open("UICDKeyAward", {out.record});
    PlayerData::Save(true);
    SetInput("");
}

void UICDKey::AnnounceMaps(const std::vector<int>& mapIds) {
    std::string list;
    for (int id : mapIds) list += std::to_string(id) + LobbyText::Get("list_separator");
    LobbyText::Confirm(LobbyText::Get("cdkey_maps", {list}));
    AssetManager::Instance().Open("UIAchievement", {false});
    Msg::Lobby_Update_btnAchievement_RedDot.Broadcast();
    Msg::Lobby_OnGetMapFinishAward.Broadcast();
    Msg::Lobby_CdkeyGetMap.Broadcast();
}

void UICDKey::OnClick_btnCloseBg() {
    AssetManager::Instance().Close("UICDKey");
}

void UICDKey::OnClick_btnJoinQQGroup() {
    ContactPage::Open();
}

}  // namespace lc
