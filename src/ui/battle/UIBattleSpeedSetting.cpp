#include "ui/battle/UIBattleSpeedSetting.h"

#include "ads/AdService.h"
#include "battle/combat/actors/FightText.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/board/BattleDragHero.h"
#include "core/LocalizationManager.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "profile/PlayerData.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {

[[maybe_unused]] const bool registered =
    TemplateProps::Register<UIBattleSpeedSetting>("UIBattleSpeedSetting");

std::string Text(const char* key) {
    return Util::StringFormat(LocalizationManager::Instance().GetText(key));
}

void OpenPrompt(const std::string& screen, const UIArgs& args) {
    if (!AssetManager::Instance().Open(screen, args)) LC_LOG_WARNING(Ui, "speed panel: no screen " + screen);
}

int AdCount(int index) {
    const auto& counts = PlayerData::battleAD.battleSpeed_AdCounts;
    return index >= 0 && index < static_cast<int>(counts.size()) ? counts[index] : 0;
}

void SetAdCount(int index, int value) {
    auto& counts = PlayerData::battleAD.battleSpeed_AdCounts;
    if (index >= static_cast<int>(counts.size())) counts.resize(index + 1, 0);
    counts[index] = value;
}

constexpr int kFirstMap = 1;
constexpr int kX2Layer = 3;  // passing this layer of the first map unlocks x2 for good

}  // namespace

// ---- one speed ----

void UIBattleSpeedSetting::SpeedItem::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    textSpeed = Find<UIText>(root, "textSpeed");
    btnUnlock = Find<engine::Button>(root, "btnUnlock");
    toggle = root ? root->GetComponent<engine::Toggle>() : nullptr;
    if (toggle) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool on) {
            if (onSelectItem) onSelectItem(this, on);
        });
    }
    if (btnUnlock) {
        btnUnlock->onClick.RemoveAllListeners();
        btnUnlock->onClick.AddListener([this] {
            if (onClickItem_Unlock) onClickItem_Unlock(this);
        });
    }
}

void UIBattleSpeedSetting::SpeedItem::SetData(float itemSpeed, int itemIndex) {
    speed = itemSpeed;
    index = itemIndex;
    if (textSpeed) textSpeed->SetText(FightText::Format(Text("battle_speed_item"), speed));
    isLocked = index > 0 && AdCount(index) < 1;
    if (index == 1) {
        if (const PlayerData_MapLevel* map = PlayerData::allMapLevel.GetMap(kFirstMap)) {
            if (map->succeedLevelCount > 0) {
                SetAdCount(1, 1);
                isLocked = false;
            } else {
                SetAdCount(1, map->succeedMaxLayer > kX2Layer - 1 ? 1 : 0);
                isLocked = map->succeedMaxLayer < kX2Layer;
                if (map->succeedMaxLayer == kX2Layer)
                    OpenPrompt("UIPromptConfirm", {Text("battle_speed_x2_unlocked")});
            }
        }
    }
    if (btnUnlock) btnUnlock->GetNode()->SetActive(isLocked);
}

// ---- the panel ----

void UIBattleSpeedSetting::Awake() {
    InitFind();
}

void UIBattleSpeedSetting::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    speedItemParent = UIFind::NodeAt(root, "speedItemParent");
    btnOk = Find<engine::Button>(root, "btnOk");
    btnClose = Find<engine::Button>(root, "btnClose");
    itemAry_SpeedItem = std::make_unique<ItemAry<SpeedItem>>(speedItemParent);
    for (engine::Button* b : {btnOk, btnClose})
        if (b) b->onClick.AddListener([this] { Hide(); });
}

UIBattleSpeedSetting::SpeedItem* UIBattleSpeedSetting::Item(int index) {
    if (!itemAry_SpeedItem || index < 0 || index >= static_cast<int>(itemAry_SpeedItem->Count()))
        return nullptr;
    return itemAry_SpeedItem->items[index].get();
}

void UIBattleSpeedSetting::Hide() {
    GetNode()->SetActive(false);
}

void UIBattleSpeedSetting::OnEnable() {
    ++BattleDragHero::dragBlockers;  // the panel lies over the board's lower row
    InitFind();
    if (!listening_) {
        listening_ = true;
        Msg::Battle_GameOver.AddListener(this, &UIBattleSpeedSetting::OnGameOver);
        Msg::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill.AddListener(
            this, &UIBattleSpeedSetting::Refresh);
    }
    Refresh();
}

void UIBattleSpeedSetting::OnDisable() {
    --BattleDragHero::dragBlockers;
    if (!listening_) return;
    listening_ = false;
    Msg::Battle_GameOver.RemoveListener(this, &UIBattleSpeedSetting::OnGameOver);
    Msg::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill.RemoveListener(
        this, &UIBattleSpeedSetting::Refresh);
}

void UIBattleSpeedSetting::Refresh() {
    PlayerData::battleAD.Init();
    if (!itemAry_SpeedItem) return;
    itemAry_SpeedItem->SetActiveAll(false);
    for (int index = 0; index < static_cast<int>(speeds.size()); ++index) {
        SpeedItem* item = Item(index);
        if (!item) break;
        item->SetData(speeds[index], index);
        item->SetActive(true);
        item->onSelectItem = [this](SpeedItem* it, bool on) { OnSelectItem(it, on); };
        item->onClickItem_Unlock = [this](SpeedItem* it) { OnClickItem_Unlock(it); };
        if (AdCount(index) < 1 && index > 0) break;  // later speeds stay hidden
    }
    BattleDataManager* run = BattleDataManager::Instance.get();
    if (run && !run->hasInitSpeedUI) {
        if (SpeedItem* first = Item(0); first && first->toggle) first->toggle->SetIsOnWithoutNotify(true);
        run->hasInitSpeedUI = true;
    }
}

void UIBattleSpeedSetting::OnSelectItem(SpeedItem* item, bool isOn) {
    if (!isOn || !item) return;
    engine::GameTime::SetTimeScale(item->speed);
    Msg::Battle_OnChangeTimeScale.Broadcast(item->speed);
}

void UIBattleSpeedSetting::OnGameOver() {
    if (SpeedItem* first = Item(0); first && first->toggle) first->toggle->SetIsOnWithoutNotify(true);
}

void UIBattleSpeedSetting::OnClickItem_Unlock(SpeedItem* item) {
    if (!item) return;
    if (item->index == 1) {
        OpenPrompt("UIPromptConfirm", {Text("battle_speed_x2_rule")});
        return;
    }
    const int index = item->index;
    OpenPrompt("UIPromptAD", {Text("battle_speed_ad_question"), UIArg::BoolAction([this, index](bool yes) {
                                  if (yes) UnlockByAdvert(index);
                              })});
}

void UIBattleSpeedSetting::UnlockByAdvert(int index) {
    engine::NodeRef self = GetNode()->Ref();
    AdService::Instance()
        .RewardLoadAndPlay(Text(kAdRewardName), 1, "")
        .OnLoadSuccess({})
        .OnPlaySuccess({})
        .OnClick({})
        .OnClose({})
        .OnLoadFail([](const AdCallbackData& d) {
            OpenPrompt("UIPromptConfirm", {Text("ad_load_failed") + d.Message});
        })
        .OnPlayFail([](const AdCallbackData& d) {
            OpenPrompt("UIPromptConfirm", {Text("ad_play_failed") + d.Message});
        })
        .OnReward([this, self, index](const AdCallbackData&) {
            PlayerData::CacheLookAdSucceedNum();
            SetAdCount(index, AdCount(index) + 1);
            if (!self.Get()) return;
            if (SpeedItem* item = Item(index)) {
                if (item->btnUnlock) item->btnUnlock->GetNode()->SetActive(false);
                if (item->toggle) item->toggle->SetIsOn(true);
            }
            Refresh();
        });
}

}  // namespace lc
