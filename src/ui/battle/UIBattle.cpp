#include "ui/battle/UIBattle.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/LocalizationManager.h"
#include "ui/widgets/UIText.h"

#include <algorithm>

#include "ads/AdService.h"
#include "battle/combat/actors/BattlePlayPK.h"
#include "battle/combat/actors/FightText.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/board/BattleDragHero.h"
#include "battle/map/board/BattleGridsManager.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "profile/PlayerData.h"
#include "ui/battle/UIBattleSelectLayerAward.h"
#include "ui/battle/UIBattleSelectSkill.h"

namespace lc {

namespace {

BattleDataManager* Run() {
    return BattleDataManager::Instance.get();
}

engine::Text* FirstText(engine::Node* node) {
    if (!node) return nullptr;
    std::vector<engine::Text*> texts;
    node->GetComponentsInChildren(texts, true);
    return texts.empty() ? nullptr : texts.front();
}

void OpenPrompt(const std::string& name, const UIArgs& args) {
    if (!AssetManager::Instance().Open(name, args)) LC_LOG_WARNING(Ui, "UIBattle: no screen " + name);
}

TemplateProps::Reader BgmList() {
    return engine::TemplateRegistry::Prop<UIBattle>(
        [](UIBattle& c, const nlohmann::ordered_json& v, engine::TemplateContext& ctx) {
            if (!v.is_array()) {
                ctx.Error("expected a list of music clip names");
                return;
            }
            c.bgms.clear();
            for (const auto& item : v) {
                if (auto s = ctx.String(item)) c.bgms.push_back(*s);
            }
        });
}

constexpr float kTopBarHeight = 100.0f;
constexpr float kBottomBarHeight = 128.0f;
constexpr float kBoardSize = 700.0f;   // cells and frame
constexpr float kUnderBoard = 104.0f;  // the token's start row (fully under the frame) and the board buttons
// Fighter panels and the mini panel around battlePlayPK's centre.
constexpr float kFightersTop = 162.0f;
constexpr float kBigBossTop = 196.0f;
constexpr float kTopBarEyeRight = 120.0f;  // the settings button and a gap
constexpr float kTopBarButtonBottom =
    2.0f;  // as the settings button  // a big or final boss's HP bar stands 34 higher
constexpr float kFightersBottom = 216.0f;
constexpr float kFightersWidth = 720.0f;
constexpr float kSideMargin = 24.0f;
constexpr float kTallRate = 1.9f;
constexpr float kBottomSafeArea = 44.0f;
constexpr float kBottomButtonY = 30.0f;

}  // namespace

LC_REGISTER_SCREEN(UIBattle, {{"enterAnmTime", TemplateProps::Num(&UIBattle::enterAnmTime)},
                              {"sprite_Eye_1", TemplateProps::Str(&UIBattle::sprite_Eye_1)},
                              {"sprite_Eye_2", TemplateProps::Str(&UIBattle::sprite_Eye_2)},
                              {"bgms", BgmList()}})

// ---- life ----

void UIBattle::Awake() {
    InitFind();
}

void UIBattle::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    btnAuto = Find<engine::Button>(root, "bottom/btnAuto");
    toggleAutoSelectSkill = Find<engine::Toggle>(root, "bottom/toggleAutoSelectSkill");
    btnBattleSpeed = Find<engine::Button>(root, "bottom/btnBattleSpeed");
    btnBattleSpeed_Text = FirstText(UIFind::NodeAt(root, "bottom/btnBattleSpeed"));
    btnClearDragPathway = Find<engine::Button>(root, "bottom/btnClearDragPathway");
    btnCloseAuto = Find<engine::Button>(root, "bottom/btnCloseAuto");
    btnOpenSkillView = Find<engine::Button>(root, "bottom/btnOpenSkillView");
    btnOpenDetails = Find<engine::Button>(root, "bottom/btnOpenDetails");
    btnOpenAttributeView = Find<engine::Button>(root, "bottom/btnOpenAttributeView");
    btnLevelAward = Find<engine::Button>(root, "bottom/btnLevelAward");
    btnRetreat = Find<engine::Button>(root, "bottom/btnRetreat");
    textMapName = Find<engine::Text>(root, "top/textMapName");
    textMapLayer = Find<engine::Text>(root, "top/textMapLayer");
    btnOpenSetting = Find<engine::Button>(root, "top/btnOpenSetting");
    btnEnterNextLayer = Find<engine::Button>(root, "btnEnterNextLayer");
    btnMonsterAttributeSwitch = Find<engine::Button>(root, "btnMonsterAttributeSwitch");
    btnMonsterAttributeSwitch_Text = FirstText(UIFind::NodeAt(root, "btnMonsterAttributeSwitch"));
    btnMonsterAttributeSwitch_Image = Find<engine::Image>(root, "btnMonsterAttributeSwitch/imgEye");
    enterLevelAnm = UIFind::NodeAt(root, "enterLevelAnm");
    anmLeft = UIFind::NodeAt(root, "enterLevelAnm/anmLeft");
    anmRight = UIFind::NodeAt(root, "enterLevelAnm/anmRight");
    battleGridsManager = Find<BattleGridsManager>(root, "battleGrids");
    if (engine::Node* pk = UIFind::NodeAt(root, "battlePlayPK")) {
        battlePlayPK = pk->GetComponent<BattlePlayPK>();
        if (!battlePlayPK) battlePlayPK = pk->AddComponent<BattlePlayPK>();
        // The fight's automatic loop asks the shown board for its next target.
        battlePlayPK->actionSetCanAutoAttackTarget = [] {
            if (BattleGridsManager::actionSetCanAutoAttackTarget)
                BattleGridsManager::actionSetCanAutoAttackTarget();
        };
    }
}

void UIBattle::Start() {
    BindButtons();
}

void UIBattle::BindButtons() {
    if (bound_) return;
    bound_ = true;
    auto bind = [this](engine::Button* b, void (UIBattle::*fn)()) {
        if (b) b->onClick.AddListener([this, fn] { (this->*fn)(); });
    };
    bind(btnAuto, &UIBattle::OnClick_btnAuto);
    bind(btnCloseAuto, &UIBattle::OnClick_btnCloseAuto);
    bind(btnRetreat, &UIBattle::OnClick_btnRetreat);
    bind(btnEnterNextLayer, &UIBattle::OnClick_btnEnterNextLayer);
    bind(btnClearDragPathway, &UIBattle::OnClick_btnClearDragPathway);
    bind(btnMonsterAttributeSwitch, &UIBattle::OnClick_btnMonsterAttributeSwitch);
    auto open = [](engine::Button* b, const char* screen) {
        if (b) b->onClick.AddListener([screen] { AssetManager::Instance().Open(screen); });
    };
    open(btnOpenSkillView, "UIBattleSkillDesc");
    open(btnOpenDetails, "UIBattleSkillDesc");
    open(btnOpenAttributeView, "UIBattleAttributeDesc");
    open(btnLevelAward, "UIBattleOverResult");
    open(btnOpenSetting, "UIBattleSetting");
    if (btnBattleSpeed) {
        btnBattleSpeed->onClick.AddListener([this] {
            if (engine::Node* panel = UIFind::NodeAt(GetNode(), "UIBattleSpeedSetting"))
                panel->SetActive(!panel->ActiveSelf());
        });
    }
    if (toggleAutoSelectSkill) {
        toggleAutoSelectSkill->onValueChanged.AddListener([](bool on) {
            if (BattleDataManager* run = Run()) run->isAutoSelectSkill = on;
            SoundManager::Instance().PlaySound("btn_");
        });
    }
}

void UIBattle::OnEnable() {
    if (listening_) return;
    listening_ = true;
    Msg::Battle_UpdateTopInfo.AddListener(this, &UIBattle::UpdateTopInfo);
    Msg::Battle_GameOver.AddListener(this, &UIBattle::OnGameOver);
    Msg::Battle_ShowPromptCanEnterNextLayer.AddListener(this, &UIBattle::OnClick_btnEnterNextLayer);
    Msg::Battle_OnChangeTimeScale.AddListener(this, &UIBattle::SetSpeedText);
    Msg::Battle_IsShow_btnClearDragPathway.AddListener(this, &UIBattle::SetShowClearPathway);
    Msg::Battle_OpenSelectSkill.AddListener(this, &UIBattle::OpenSelectSkill);
}

void UIBattle::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    Msg::Battle_UpdateTopInfo.RemoveListener(this, &UIBattle::UpdateTopInfo);
    Msg::Battle_GameOver.RemoveListener(this, &UIBattle::OnGameOver);
    Msg::Battle_ShowPromptCanEnterNextLayer.RemoveListener(this, &UIBattle::OnClick_btnEnterNextLayer);
    Msg::Battle_OnChangeTimeScale.RemoveListener(this, &UIBattle::SetSpeedText);
    Msg::Battle_IsShow_btnClearDragPathway.RemoveListener(this, &UIBattle::SetShowClearPathway);
    Msg::Battle_OpenSelectSkill.RemoveListener(this, &UIBattle::OpenSelectSkill);
}

void UIBattle::Update(float) {
    FitLayout();
    XTimer::Instance().Update();
}

void UIBattle::After(float seconds, std::function<void()> fn) {
    std::erase_if(timers_, [](const XTimer::Timer& t) {
        return !t || t->IsCancelled() || t->invokeCountMaxToZero() <= 0;
    });
    timers_.push_back(
        XTimer::Instance().In(seconds, 1, [fn = std::move(fn)](XTimer::TimerAction&) { fn(); }));
}

// ---- showing ----

void UIBattle::OnShow(const UIArgs&) {
    InitFind();
    BindButtons();
    PlayerData::battleAD.Init();
    if (toggleAutoSelectSkill) toggleAutoSelectSkill->GetNode()->SetActive(false);
    SetSpeedText(1.0f);
    if (engine::Node* speedPanel = UIFind::NodeAt(GetNode(), "UIBattleSpeedSetting"))
        speedPanel->SetActive(false);
    if (btnAuto) btnAuto->GetNode()->SetActive(true);
    if (btnCloseAuto) btnCloseAuto->GetNode()->SetActive(false);
    UpdateTopInfo();
    FitLayout();
    ShowEnterAnm();
    if (battleGridsManager) battleGridsManager->CreateGrids();
    isMonsterAttributeSwitch = PlayerData::isMonsterAttributeSwitch;
    StyleAttributeSwitch();
    if (battlePlayPK) battlePlayPK->Init();
    if (PlayerData::isNewPlayer && !isPromptNewPlayer) {
        isPromptNewPlayer = true;
        After(2.0f, [this] { ShowNewPlayerHintWhenIdle(); });
    }
    After(0.1f, [this] {
        if (!bgms.empty()) SoundManager::Instance().PlayMusics(bgms);
    });
}

// The hint never covers a drag or a fight already under way: it waits for an idle hero.
void UIBattle::ShowNewPlayerHintWhenIdle() {
    const BattleGridsManager* board = battleGridsManager;
    const bool busy = board && (board->currentAtkGrid || !board->dragEnterGrids.Empty() ||
                                (board->battleDragHero && board->battleDragHero->isStartDrag));
    if (busy) {
        After(0.5f, [this] { ShowNewPlayerHintWhenIdle(); });
        return;
    }
    OpenPrompt("UIPromptConfirm", {Util::LangText(kNewPlayerHint)});
}

void UIBattle::UpdateTopInfo() {
    BattleDataManager* run = Run();
    if (!run) return;
    if (textMapName && run->mapConfig) textMapName->SetText(ConfigNames::Map(*run->mapConfig));
    if (textMapLayer && run->currentMapLayer)
        UIText::ShowKey(textMapLayer, "battle_layer_number", {run->currentMapLayer->mapLevelLayer});
}

void UIBattle::ShowEnterAnm() {
    SetShowClearPathway(false);
    StyleNextLayer();
    SoundManager::Instance().PlaySound(kEnterSound);
    if (enterLevelAnm && anmLeft && anmRight) {
        enterLevelAnm->SetActive(true);
        engine::TweenManager::Instance().KillTarget(anmLeft);
        engine::TweenManager::Instance().KillTarget(anmRight);
        anmLeft->Rect().SetAnchoredPosition({0.0f, anmLeft->Rect().AnchoredPosition().y});
        anmRight->Rect().SetAnchoredPosition({0.0f, anmRight->Rect().AnchoredPosition().y});
        const float leftW = anmLeft->Rect().Size().x;
        const float rightW = anmRight->Rect().Size().x;
        engine::Tweens::AnchorPos(anmLeft, {-(leftW + 10.0f), anmLeft->Rect().AnchoredPosition().y},
                                  enterAnmTime)
            ->SetEase(enterAnmEase);
        engine::NodeRef curtain = enterLevelAnm->Ref();
        engine::Tweens::AnchorPos(anmRight, {rightW + 10.0f, anmRight->Rect().AnchoredPosition().y},
                                  enterAnmTime)
            ->SetEase(enterAnmEase)
            .OnComplete([this, curtain] {
                if (engine::Node* c = curtain.Get()) c->SetActive(false);
                UpdateTopInfo();
            });
    }
    if (BattleDataManager* run = Run()) run->SaveBattleAward();
}

// ---- layers ----

// The next-layer button looks usable only once the layer is cleared.
void UIBattle::StyleNextLayer() {
    BattleDataManager* run = Run();
    const bool usable = run && run->isCanClickEnterNextLayer;
    engine::Node* button = btnEnterNextLayer ? btnEnterNextLayer->GetNode() : nullptr;
    if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr)
        image->sprite = usable ? kNextLayerReady : kNextLayerNotYet;
    if (engine::Text* label = FirstText(button))
        label->color = usable ? engine::Color::White()
                              : engine::Color::FromHex("#B8C1DC").value_or(engine::Color::White());
}

void UIBattle::OnClick_btnEnterNextLayer() {
    BattleDataManager* run = Run();
    if (!run) return;
    if (!run->isCanClickEnterNextLayer) {
        OpenPrompt("UIPrompt", {Util::LangText(kNextLayerTooEarly)});
        return;
    }
    run->isCanClickEnterNextLayer = false;
    StyleNextLayer();
    run->AdvanceLayer();
    run->isShowSelectUI += 1;
    if (!AssetManager::Instance().Open<UIBattleSelectLayerAward>())
        LC_LOG_WARNING(Ui, "UIBattle: no layer award screen");
    UIBattleSelectLayerAward::onClose = [this] {
        ShowEnterAnm();
        if (BattleDataManager* r = Run()) {
            if (r->isShowSelectUI > 0) r->isShowSelectUI -= 1;
        }
        Msg::Battle_EnterNextLayer.Broadcast();
    };
}

void UIBattle::OpenSelectSkill() {
    if (!AssetManager::Instance().Open<UIBattleSelectSkill>())
        LC_LOG_WARNING(Ui, "UIBattle: no skill choice screen");
    UIBattleSelectSkill::onClose = [] { Msg::Battle_CloseSelectSkill.Broadcast(); };
}

// ---- automatic battle ----

void UIBattle::OnClick_btnAuto() {
    if (PlayerData::battleAD.battleAuto_AdCount > 0) {
        StartAutoBattle();
        return;
    }
    OpenPrompt("UIPromptAD", {Util::LangText(kAutoAdQuestion), UIArg::BoolAction([this](bool yes) {
                                  if (yes) OpenLookAd(Util::LangText(kAutoAdReward), 1, "");
                              })});
}

void UIBattle::OpenLookAd(const std::string& rewardName, int rewardCount, const std::string& extraData) {
    engine::NodeRef self = GetNode()->Ref();
    AdService::Instance()
        .RewardLoadAndPlay(rewardName, rewardCount, extraData)
        .OnLoadSuccess({})
        .OnPlaySuccess({})
        .OnClick({})
        .OnClose({})
        .OnLoadFail([](const AdCallbackData& d) {
            OpenPrompt("UIPromptConfirm", {Util::LangText("ad_load_failed") + d.Message});
        })
        .OnPlayFail([](const AdCallbackData& d) {
            OpenPrompt("UIPromptConfirm", {Util::LangText("ad_play_failed") + d.Message});
        })
        .OnReward([this, self](const AdCallbackData&) {
            PlayerData::CacheLookAdSucceedNum();
            PlayerData::battleAD.battleAuto_AdCount += 1;
            if (self.Get()) StartAutoBattle();
        });
}

void UIBattle::StartAutoBattle() {
    BattleDataManager* run = Run();
    if (!run) return;
    if (toggleAutoSelectSkill) {
        toggleAutoSelectSkill->GetNode()->SetActive(true);
        toggleAutoSelectSkill->SetIsOnWithoutNotify(run->isAutoSelectSkill);
    }
    run->StartAutoBattleTime();
    // One of the two automatic-battle buttons at a time: they share a place.
    if (btnAuto) btnAuto->GetNode()->SetActive(false);
    if (btnCloseAuto) btnCloseAuto->GetNode()->SetActive(true);
}

void UIBattle::OnClick_btnCloseAuto() {
    if (toggleAutoSelectSkill) toggleAutoSelectSkill->GetNode()->SetActive(false);
    if (BattleDataManager* run = Run()) run->StopAutoBattleTime();
    if (btnCloseAuto) btnCloseAuto->GetNode()->SetActive(false);
    if (btnAuto) btnAuto->GetNode()->SetActive(true);
}

// ---- retreat and the end ----

std::string UIBattle::RetreatText(float rate) {
    if (rate >= 1.0f) return Util::LangText(kRetreatAll);
    if (rate >= 0.6f)
        return Util::LangText(kRetreatAlive) + "\n<size=22><color=#B8C1DC>" + Util::LangText(kRetreatRule) +
               "</color></size>";
    return Util::LangText(kRetreatDead);
}

void UIBattle::OnClick_btnRetreat() {
    BattleDataManager* run = Run();
    if (!run) return;
    OpenPrompt("UIPromptBool", {RetreatText(run->PeekAssetGetRate()), UIArg::BoolAction([this](bool yes) {
                                    if (!yes) return;
                                    StartEndSequence(0.01f);
                                    OnClick_btnCloseAuto();
                                })});
}

void UIBattle::StartEndSequence(float wait) {
    After(wait, [] {
        BattleDataManager* run = Run();
        if (!run) return;
        run->DecideAssetGetRate();
        OpenPrompt("UIBattleOverStats", {});
    });
}

// ---- small buttons ----

std::string UIBattle::SpeedText(float speed) {
    if (speed < 1.0f) return LocalizationManager::Instance().GetText("battle_speed_normal");
    return FightText::Format(LocalizationManager::Instance().GetText("battle_speed_times"), speed);
}

void UIBattle::SetSpeedText(float speed) {
    if (btnBattleSpeed_Text) btnBattleSpeed_Text->SetText(SpeedText(speed));
}

void UIBattle::SetShowClearPathway(bool show) {
    if (btnClearDragPathway) btnClearDragPathway->GetNode()->SetActive(show);
}

void UIBattle::OnClick_btnClearDragPathway() {
    Msg::Battle_ClickClearDragPathway.Broadcast();
    SetShowClearPathway(false);
}

void UIBattle::OnClick_btnMonsterAttributeSwitch() {
    isMonsterAttributeSwitch = !isMonsterAttributeSwitch;
    PlayerData::isMonsterAttributeSwitch = isMonsterAttributeSwitch;
    StyleAttributeSwitch();
    Msg::Battle_MonsterAttributeSwitch.Broadcast(!isMonsterAttributeSwitch);
}

void UIBattle::StyleAttributeSwitch() {
    if (btnMonsterAttributeSwitch_Text)
        UIText::ShowKey(btnMonsterAttributeSwitch_Text,
                        isMonsterAttributeSwitch ? "battle_numbers_shown" : "battle_numbers_hidden");
    if (btnMonsterAttributeSwitch_Image)
        btnMonsterAttributeSwitch_Image->sprite = isMonsterAttributeSwitch ? sprite_Eye_1 : sprite_Eye_2;
}

// ---- layout ----

void UIBattle::FitLayout() {
    engine::Node* root = GetNode();
    const engine::Vec2 size = root->Rect().Size();
    if (size == fittedFor_) return;
    fittedFor_ = size;
    engine::Node* board = battleGridsManager ? battleGridsManager->GetNode() : nullptr;
    engine::Node* top = UIFind::NodeAt(root, "top");
    const float topH = top ? top->Rect().Size().y : kTopBarHeight;
    const float boardScale = std::min(1.0f, (size.x - kSideMargin) / kBoardSize);
    float boardBottom = size.y - topH;
    if (board) {
        board->Rect().SetLocalScale({boardScale, boardScale});
        board->Rect().SetAnchoredPosition({0.0f, -(topH + 8.0f + 12.0f * boardScale)});
        boardBottom = size.y - topH - 8.0f - kBoardSize * boardScale;
    }
    engine::Node* bottom = UIFind::NodeAt(root, "bottom");
    if (bottom) {
        // Tall phones keep the lowest strip free of touch targets.
        const float inset = size.y >= kTallRate * size.x ? kBottomSafeArea : 0.0f;
        bottom->Rect().SetSizeDelta({bottom->Rect().SizeDelta().x, kBottomBarHeight + inset});
        for (size_t i = 0; i < bottom->ChildCount(); ++i) {
            engine::Node* b = bottom->Child(i);
            if (b->Rect().AnchorMin().y == 0.0f && b->Rect().AnchorMax().y == 0.0f &&
                b->Name().rfind("btn", 0) == 0 && b->Name() != "btnClearDragPathway")
                b->Rect().SetAnchoredPosition({b->Rect().AnchoredPosition().x, kBottomButtonY + inset});
        }
        // Next layer stands in the bar (the row under the board is where a big boss's HP bar
        // and the floating numbers rise).
        if (engine::Node* next = btnEnterNextLayer ? btnEnterNextLayer->GetNode() : nullptr)
            next->Rect().SetAnchoredPosition({next->Rect().AnchoredPosition().x, kBottomButtonY + inset});
    }
    const float bottomTop =
        bottom ? bottom->Rect().Size().y + bottom->Rect().AnchoredPosition().y : kBottomBarHeight;
    // The row under the board: the token's start, path and auto-pick.
    const float rowCentre = boardBottom - 0.5f * kUnderBoard * boardScale;
    const float bottomY = bottom ? bottom->Rect().AnchoredPosition().y : 0.0f;
    struct RowItem {
        const char* path;
        float x;
        bool inBottomBar;
    };
    for (const RowItem& item : {// The switch's caption runs to its right; the path button takes the token's
                                // start place, which is empty while a path is being walked.
                                RowItem{"bottom/toggleAutoSelectSkill", -140.0f, true},
                                RowItem{"bottom/btnClearDragPathway", -258.0f, true}}) {
        engine::Node* n = root->Find(item.path);
        if (!n) continue;
        const float half = 0.5f * n->Rect().Size().y;
        const float y = item.inBottomBar ? rowCentre - half - bottomY : -(size.y - rowCentre - half);
        n->Rect().SetAnchoredPosition({item.x * boardScale, y});
    }
    // The eye switch sits in the top bar beside the settings button (a big boss's HP bar and
    // the floating numbers rise through the row under the board).
    if (engine::Node* eye = btnMonsterAttributeSwitch ? btnMonsterAttributeSwitch->GetNode() : nullptr) {
        const float half = 0.5f * eye->Rect().Size().x;
        eye->Rect().SetAnchoredPosition(
            {0.5f * size.x - kTopBarEyeRight - half, -(topH - kTopBarButtonBottom - eye->Rect().Size().y)});
    }
    // The eye switch sits in the top bar beside the settings button (a big boss's HP bar and
    // the floating numbers rise through the row under the board).
    if (engine::Node* eye = btnMonsterAttributeSwitch ? btnMonsterAttributeSwitch->GetNode() : nullptr) {
        const float half = 0.5f * eye->Rect().Size().x;
        eye->Rect().SetAnchoredPosition(
            {0.5f * size.x - kTopBarEyeRight - half, -(topH - kTopBarButtonBottom - eye->Rect().Size().y)});
    }
    if (engine::Node* pk = UIFind::NodeAt(root, "battlePlayPK")) {
        const float room = boardBottom - kUnderBoard * boardScale - bottomTop;
        const float fit =
            std::min(room / (kFightersTop + kFightersBottom), (size.x - 16.0f) / kFightersWidth);
        const float scale = std::clamp(fit, 0.3f, 1.0f);
        pk->Rect().SetLocalScale({scale, scale});
        const float centre = bottomTop + 0.5f * room;
        // Where there is room, the fighters stand low enough that a big boss's higher HP bar
        // stays under the row of board buttons too.
        const float centred = centre + 0.5f * (kFightersBottom - kFightersTop) * scale;
        const float lowest = bottomTop + kFightersBottom * scale;
        const float clearOfRow = bottomTop + room - kBigBossTop * scale;
        pk->Rect().SetAnchoredPosition({0.0f, std::max(lowest, std::min(centred, clearOfRow))});
    }
}

}  // namespace lc
