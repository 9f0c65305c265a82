#include "ui/lobby/UIMain.h"
#include "core/LocalizationManager.h"

#include <algorithm>
#include <filesystem>

#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "config/TestCanChangeConfig.h"
#include "core/GameSettings.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/res/TemplateContext.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteCatalog.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"
#include "ui/lobby/ContactPage.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {

TemplateProps::Reader ClipNames() {
    return engine::TemplateRegistry::Prop<UIMain>(
        [](UIMain& c, const nlohmann::ordered_json& v, engine::TemplateContext& ctx) {
            if (!v.is_array()) {
                ctx.Error("expected a list of clip names");
                return;
            }
            c.bgms.clear();
            for (const auto& e : v)
                if (auto s = ctx.String(e)) c.bgms.push_back(*s);
        });
}

// "atlas/SA_MapAndHero" -> "SA_MapAndHero/<name>"
std::string MapAndHeroSprite(const std::string& name) {
    return std::filesystem::path(GameSettings::Instance().SA_MapAndHero).filename().string() + "/" + name;
}

bool SpriteExists(const std::string& ref) {
    const engine::SpriteCatalog* catalog = engine::SpriteCatalog::Current();
    return !catalog || catalog->Find(ref).has_value();
}

void Notice(const std::string& text) {
    AssetManager::Instance().Open("UIPrompt", {text});
}

}  // namespace

LC_REGISTER_SCREEN(UIMain,
                   {{"uiMapName", TemplateProps::Ref(&UIMain::uiMapName)},
                    {"inputText_TestConfigPath", TemplateProps::Ref(&UIMain::inputText_TestConfigPath)},
                    {"bgms", ClipNames()},
                    {"btnClearConfigs", TemplateProps::Ref(&UIMain::btnClearConfigs)},
                    {"btnReloadConfigs", TemplateProps::Ref(&UIMain::btnReloadConfigs)}})

void UIMain::Awake() {
    InitFind();
    BindButtons();
    engine::Tweens::DelayedCall(kInterruptedRunCheckDelay, [] {
        CheckInterruptedRun();
    })->SetTarget(GetNode());
}

void UIMain::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    btnStartGame_ = UIFind::NodeAt(root, "center/btnStartGame");
    centerViewParent = UIFind::NodeAt(root, "centerViewParent");
    imgMapIcon_ = Find<engine::Image>(root, "center/imgMapIcon");
    UIFind::NodeAt(root, "center/btnNewGame");
    textContactInfo_ = Find<UIText>(root, "center/textContactInfo");
    btnMapRedDot_ = UIFind::NodeAt(root, "center/btnMap/btnMap_RedDot");
    imgHeroIcon_ = Find<engine::Image>(root, "center/HeroIconBg/imgHeroIcon");
}

void UIMain::BindButtons() {
    engine::Node* root = GetNode();
    const std::pair<const char*, void (UIMain::*)()> buttons[] = {
        {"center/btnStartGame", &UIMain::OnClick_btnStartGame},
        {"center/btnNewGame", &UIMain::OnClick_btnNewGame},
        {"center/textContactInfo/btnJoinQQGroup", &UIMain::OnClick_btnJoinQQGroup},
        {"center/btnMap", &UIMain::OnClick_btnMap},
        {"center/btnOpenSetting", &UIMain::OnClick_btnOpenSetting},
        {"center/btnOpenShop", &UIMain::OnClick_btnOpenShop},
        {"center/debugTools/btnAdTest", &UIMain::Test_OnClick_btnAdTest},
    };
    for (const auto& [path, handler] : buttons) {
        if (auto* b = Find<UIButton>(root, path))
            b->onClick.AddListener([this, h = handler] { (this->*h)(); });
    }
    const std::pair<engine::NodeRef*, void (UIMain::*)()> tests[] = {
        {&btnClearConfigs, &UIMain::Test_OnClick_btnClearConfigs},
        {&btnReloadConfigs, &UIMain::Test_OnClick_btnReloadConfigs},
    };
    for (const auto& [ref, handler] : tests) {
        engine::Node* n = ref->Get();
        if (auto* b = n ? n->GetComponent<UIButton>() : nullptr)
            b->onClick.AddListener([this, h = handler] { (this->*h)(); });
    }
}

void UIMain::OnEnable() {
    languageListener_ = LocalizationManager::Instance().AddLanguageChanged([this] { UpdateMapName(); });
    Msg::Lobby_UpdateSelectHero.AddListener(this, &UIMain::UpdateHeroIcon);
    Msg::Lobby_UpdateSelectMap.AddListener(this, &UIMain::UpdateMapName);
    Msg::Lobby_OnGetMapFinishAward.AddListener(this, &UIMain::UpdateMapRedDot);
    Msg::Lobby_CdkeyGetMap.AddListener(this, &UIMain::UpdateMapRedDot);
}

void UIMain::OnDisable() {
    LocalizationManager::Instance().RemoveLanguageChanged(languageListener_);
    languageListener_ = 0;
    Msg::Lobby_UpdateSelectHero.RemoveListener(this, &UIMain::UpdateHeroIcon);
    Msg::Lobby_UpdateSelectMap.RemoveListener(this, &UIMain::UpdateMapName);
    Msg::Lobby_OnGetMapFinishAward.RemoveListener(this, &UIMain::UpdateMapRedDot);
    Msg::Lobby_CdkeyGetMap.RemoveListener(this, &UIMain::UpdateMapRedDot);
}

void UIMain::OnDestroy() {
    engine::TweenManager::Instance().KillTarget(GetNode(), false, true);
}

void UIMain::ApplySafeArea() {
    auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
    const engine::Vec2 screen = canvas ? canvas->ScreenSize() : engine::Vec2{750, 1334};
    const float shortSide = std::min(screen.x, screen.y);
    const bool tall = shortSide > 0 && std::max(screen.x, screen.y) / shortSide >= kTallRate;
    const float topH = tall ? kTopBarTall : kTopBar;
    const float bottomH = tall ? kBottomBarTall : kBottomBar;
    if (engine::Node* bottom = UIFind::NodeAt(GetNode(), "bottom"))
        bottom->Rect().SetSizeDelta({bottom->Rect().SizeDelta().x, bottomH});
    if (centerViewParent) {
        auto& rt = centerViewParent->Rect();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, -(topH + bottomH)});
        rt.SetAnchoredPosition({0, (bottomH - topH) / 2});
    }
}

void UIMain::OnShow(const UIArgs&) {
    InitFind();
    ApplySafeArea();
    StartMapPulse();
    // The setting names a language key (or holds the text itself).
    if (textContactInfo_) textContactInfo_->SetKey(GameSettings::Instance().gm_contactInfo);
    UpdateHeroIcon();
    if (GameSettings::Instance().IsDebug()) {
        engine::Node* n = inputText_TestConfigPath.Get();
        if (auto* field = n ? n->GetComponent<engine::InputField>() : nullptr)
            field->SetText(TestCanChangeConfig::FolderPath().string());
    }
    UpdateMapName();
    UpdateMapRedDot();
    engine::Tweens::DelayedCall(kMusicDelay, [this] { PlayLobbyMusic(); })->SetTarget(GetNode());
}

void UIMain::StartMapPulse() {
    if (pulsing_ || !imgMapIcon_) return;
    pulsing_ = true;
    engine::Tweens::Scale(imgMapIcon_->GetNode(), 1.01f, 1.0f)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIMain::PlayLobbyMusic() {
    if (!bgms.empty()) SoundManager::Instance().PlayMusics(bgms);
}

void UIMain::UpdateHeroIcon() {
    if (!imgHeroIcon_ || !PlayerData::allHero.GetHero(PlayerData::currentSelectedHeroID)) return;
    const Configs::Hero* hero = ConfigManager::Heros.Find(PlayerData::currentSelectedHeroID);
    if (!hero) return;
    const std::string sprite = MapAndHeroSprite(hero->heroActorName);
    if (SpriteExists(sprite)) imgHeroIcon_->sprite = sprite;
}

void UIMain::UpdateMapName() {
    if (PlayerData::currentSelectedMapID == 0) PlayerData::currentSelectedMapID = 1;
    const int mapId = PlayerData::currentSelectedMapID;
    const Configs::Map* map = ConfigManager::Maps.Find(mapId);
    if (!map) return;
    engine::Node* n = uiMapName.Get();
    if (auto* text = n ? n->GetComponent<UIText>() : nullptr) text->SetText(ConfigNames::Map(*map));
    const std::string picture = MapAndHeroSprite("map_" + std::to_string(mapId));
    if (imgMapIcon_ && SpriteExists(picture)) imgMapIcon_->sprite = picture;
}

bool UIMain::HasFirstClearAwardWaiting() {
    return MapProgress::AnyFirstClearAwardWaiting();
}

void UIMain::UpdateMapRedDot() {
    if (btnMapRedDot_) btnMapRedDot_->SetActive(HasFirstClearAwardWaiting());
}

UIMain::InterruptedRun UIMain::CheckInterruptedRun() {
    const BattleAwardDatas& bundle = PlayerData::cacheBattleAwardDatas;
    const bool holdsAnything = bundle.exp > 0 || bundle.coin > 0 || bundle.diamond > 0 ||
                               !bundle.equipIds.empty() || !bundle.itemIds.empty();
    if (!bundle.isCanGet || !holdsAnything) return InterruptedRun::Nothing;
    if (PlayerData::allMapLevel.lastGetFindErrorAwardTime == bundle.lastTime) {
        LC_LOG_INFO(Ui, "this interrupted run was already claimed; not shown again");
        return InterruptedRun::AlreadyTaken;
    }
    // Once per bundle: a player who closed the offer may start a new run over it.
    if (offeredBundleTime_ == bundle.lastTime) return InterruptedRun::AlreadyOffered;
    offeredBundleTime_ = bundle.lastTime;
    AssetManager::Instance().Open("UIBattleErrorAward");
    return InterruptedRun::Offered;
}

void UIMain::OnClick_btnStartGame() {
    // A new run writes its own bundle: one still waiting for its offer is offered first.
    if (CheckInterruptedRun() == InterruptedRun::Offered) return;
    if (!ConfigManager::Maps.Contains(PlayerData::currentSelectedMapID)) PlayerData::currentSelectedMapID = 1;
    BattleDataManager::StartNewRun(PlayerData::currentSelectedMapID, PlayerData::currentSelectedHeroID);
    LC_LOG_INFO(Ui, "OnClick_btnStartGame");
    AssetManager::Instance().Open("UIBattle");
}

void UIMain::OnClick_btnMap() {
    AssetManager::Instance().Open("UIMapSelect");
}

void UIMain::OnClick_btnOpenSetting() {
    AssetManager::Instance().Open("UIMainSetting");
}

void UIMain::OnClick_btnOpenShop() {
    if (UIBase* shop = AssetManager::Instance().Open("UIShop")) PlaceInCenter(*shop);
}

void UIMain::OnClick_btnJoinQQGroup() {
    ContactPage::Open();
}

void UIMain::PlaceInCenter(UIBase& screen) {
    if (!centerViewParent) return;
    engine::Node* node = screen.GetNode();
    node->SetParent(centerViewParent);
    node->Rect().SetLocalScale({1.0f, 1.0f});
}

void UIMain::CloseChildView() {
    if (!centerViewParent) return;
    for (size_t i = 0; i < centerViewParent->ChildCount(); ++i) centerViewParent->Child(i)->SetActive(false);
}

void UIMain::Test_OnClick_btnAdTest() {
    if (GameSettings::Instance().IsDebug()) AssetManager::Instance().Open("UIAdTest");
}

void UIMain::Test_OnClick_btnClearConfigs() {
    TestCanChangeConfig::ClearDeleteTestConfigFiles();
    Notice(LobbyText::Get("dev_config_cleared"));
}

void UIMain::Test_OnClick_btnReloadConfigs() {
    std::string error;
    try {
        const ConfigLoadResult result = ConfigManager::TryInitLoadAllConfig();
        if (result.ok)
            PlayerData::InitRuntimeData();
        else
            error = result.error;
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) {
        Notice(LobbyText::Get("dev_config_loaded"));
        return;
    }
    LC_LOG_WARNING(Ui, "error: " + error);
    Notice(LobbyText::Get("dev_config_failed"));
}

}  // namespace lc
