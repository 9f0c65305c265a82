#include "ui/lobby/UIFirstFinishAward.h"

#include "config/ConfigManager.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIFirstFinishAward,
                   {{"sprite_CanReceive", TemplateProps::Str(&UIFirstFinishAward::sprite_CanReceive)},
                    {"sprite_cantReceive", TemplateProps::Str(&UIFirstFinishAward::sprite_cantReceive)}})

void UIFirstFinishAward::InitFind() {
    engine::Node* root = GetNode();
    textTitle_ = Find<UIText>(root, "bg/textTitle");
    textPrompt_ = Find<UIText>(root, "bg/textPrompt");
    btnReceiveAward_ = Find<engine::Image>(root, "bg/btnReceiveAward");
    btnReceiveAward_Text_ = Find<UIText>(root, "bg/btnReceiveAward/btnReceiveAward_Text");
    loot_.InitFind(root);
    LobbyButtons::Wire(root, "bg/btnReceiveAward", [this] { OnClick_btnReceiveAward(); });
    for (const char* path : {"btnCloseBg", "bg/btnClose"})
        LobbyButtons::Wire(root, path, [this] { OnClick_btnCloseBg(); });
}

void UIFirstFinishAward::OnShow(const UIArgs& args) {
    if (!found_) {
        found_ = true;
        InitFind();
    }
    if (!args.empty())
        if (const PlayerData_MapLevel* record = args[0].Pointer<PlayerData_MapLevel>()) mapId = record->mapId;
    if (textTitle_) textTitle_->SetKey("map_first_award_title");
    ShowAward();
}

void UIFirstFinishAward::ShowAward() {
    const Configs::Map* map = ConfigManager::Maps.Find(mapId);
    if (map == nullptr) {
        LC_LOG_ERROR(Ui, "unknown map id: " + std::to_string(mapId));
        return;
    }
    const MapProgress::Award award = MapProgress::FirstClearAward(*map);
    last_exp = award.exp;
    last_coin = award.coin;
    last_diamond = award.diamond;
    awardEquipID = award.equipId;
    loot_.ShowAmounts(last_coin, last_exp, last_diamond);
    shownEquips_ = {};
    if (ConfigManager::Equips.Contains(awardEquipID))
        shownEquips_.equips.emplace_back(awardEquipID, 0, 0, 0, 1);
    loot_.ClearSlots(kSlotCount);
    loot_.FillSlots(shownEquips_, noItems_);
    loot_.ShowEmptyFrames(kSlotCount);
    const PlayerData_MapLevel* record = PlayerData::allMapLevel.GetMap(mapId);
    isCanGetAward = record != nullptr && MapProgress::IsFirstClearAwardWaiting(*record);
    const bool taken = record != nullptr && record->isGetFirstFinishAward;
    if (btnReceiveAward_) btnReceiveAward_->sprite = isCanGetAward ? sprite_CanReceive : sprite_cantReceive;
    if (btnReceiveAward_Text_) btnReceiveAward_Text_->SetKey(taken ? "award_taken" : "map_receive");
    // The line over the award follows it: what to do, that it can be taken, that it was.
    if (textPrompt_)
        textPrompt_->SetKey(taken ? "map_first_award_claimed"
                                  : (isCanGetAward ? "map_first_award_ready" : "map_first_award_prompt"));
}

void UIFirstFinishAward::OnClick_btnReceiveAward() {
    PlayerData_MapLevel* record = PlayerData::allMapLevel.GetMap(mapId);
    if (record == nullptr) return;
    switch (MapProgress::TakeFirstClearAward(*record)) {
        case MapProgress::AwardRefusal::NotCleared:
            LobbyText::Notice(LobbyText::Get("map_award_need_clear"));
            return;
        case MapProgress::AwardRefusal::AlreadyTaken:
            LobbyText::Notice(LobbyText::Get("map_award_taken_already"));
            return;
        case MapProgress::AwardRefusal::UnknownMap:
            LC_LOG_ERROR(Ui, "unknown map id: " + std::to_string(mapId));
            return;
        case MapProgress::AwardRefusal::None:
            break;
    }
    PlayerData::Save(true);
    ShowAward();
    LobbyText::Notice(LobbyText::Get("award_receive_ok"));
    Msg::Lobby_OnGetMapFinishAward.Broadcast();
}

void UIFirstFinishAward::OnClick_btnCloseBg() {
    AssetManager::Instance().Close("UIFirstFinishAward");
    if (onClose) onClose();
}

}  // namespace lc
