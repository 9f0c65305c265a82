#include "app/SimulateRun.h"

#include <cmath>
#include <memory>

#include "app/GameLoop.h"
#include "app/SimulateChecks.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/BattleSettlement.h"
#include "config/ConfigChecker.h"
#include "config/ConfigManager.h"
#include "core/MainThreadQueue.h"
#include "core/Messenger.h"
#include "core/XTimer.h"
#include "core/scene/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"
#include "ui/battle/UIBattle.h"

namespace lc::app {

namespace {

constexpr float kScreenW = 750, kScreenH = 1334;
constexpr double kCurtainSeconds = 1.5;  // the layer curtain opens before the first order

// A new player owning the hero at the asked level and the map, in the store now open.
bool MakePlayer(const SimulateSetup& s) {
    SimulateRun::MakeNewPlayer();
    PlayerData::allHero.AddHero(s.hero);
    PlayerData_Hero* hero = PlayerData::allHero.GetHero(s.hero);
    if (!hero) return false;
    hero->heroLv = s.heroLevel;
    if (!PlayerData::allMapLevel.GetMap(s.map)) PlayerData::allMapLevel.AddMap(s.map);
    PlayerData::InitRuntimeData();
    return true;
}

// The player's answers: every advert revive is declined; other prompts only inform.
void InstallAnswers() {
    FightServices::Reset();
    FightServices::openPromptAD = [](const std::string&, FightServices::BoolAction answer) {
        if (answer) answer(false);
    };
}

void ResetProcessState() {
    engine::TweenManager::Instance().KillAll();
    XTimer::Instance().RemoveAll();
    engine::GameTime::Reset();
    BattleDataManager::Instance.reset();
    BattleActorMonster::bossSkillDatas.ClearAllData();
    BattleActorMonster::testSkillIds.clear();
}

std::string OutcomeOf(const BattleDataManager& run) {
    if (run.isKillLastBoss) return "cleared";
    return run.current_HeroData && run.current_HeroData->isDie ? "died" : "ended";
}

SimulateResult Collect(const BattleDataManager& run, std::uint64_t seed, double startTime) {
    SimulateResult r;
    r.seed = seed;
    r.layer = run.currentMapLayer ? run.currentMapLayer->mapLevelLayer : 0;
    r.bosses = run.clearBossCount;
    if (run.current_HeroData) r.heroHp = run.current_HeroData->battleLastRoleData.HP;
    r.gameSeconds = engine::GameTime::Time() - startTime;
    r.coins = run.GetLast_coin();
    r.exp = run.GetLast_exp();
    r.diamonds = run.GetLast_diamond();
    return r;
}

class RunDriver {
  public:
    explicit RunDriver(const SimulateSetup& s) : s_(s), loop_(scene_) {}

    SimulateResult Play(std::uint64_t seed) {
        SimulateResult failed;
        failed.seed = seed;
        failed.outcome = "error";
        AssetManager& ui = AssetManager::Instance();
        if (engine::Canvas* canvas = ui.GetCanvas()) canvas->SetScreenSize({kScreenW, kScreenH});
        std::shared_ptr<BattleDataManager> run = BattleDataManager::StartNewRun(s_.map, s_.hero);
        if (!run || !run->mapConfig) return failed;
        UIBattle* battle = ui.Open<UIBattle>();
        if (!battle) return failed;
        const double start = engine::GameTime::Time();
        Steps(kCurtainSeconds);
        PlayerData::battleAD.battleAuto_AdCount = 1;  // automatic battle unlocked for the day
        battle->OnClick_btnAuto();
        engine::GameTime::SetTimeScale(s_.timeScale);
        const std::string outcome = Loop(*run, start);
        if (outcome == "layer-cap" || outcome == "stalled") run->DecideAssetGetRate();  // as a retreat
        SimulateResult r = Collect(*run, seed, start);
        r.outcome = outcome.empty() ? OutcomeOf(*run) : outcome;
        r.nonFinite = nonFinite_;
        r.settled = Settle(*run, r);
        return r;
    }

  private:
    // What the results screen does when it shows and is confirmed; true when the profile then
    // holds exactly the kept loot more than before.
    static bool Settle(BattleDataManager& run, const SimulateResult& r) {
        run.UpdateLastEquipAndItems();
        const ProfileTotals before = ProfileTotals::OfProfile();
        BattleSettlement::SettleIntoProfile(run, r.coins, r.exp, r.diamonds);
        return SimulateChecks::SettlementMatches(run, before, ProfileTotals::OfProfile());
    }

    // Until the results screen opens; "" when the game ended the run itself.
    std::string Loop(BattleDataManager& run, double start) {
        AssetManager& ui = AssetManager::Instance();
        while (true) {
            Frame();
            if (!SimulateChecks::AllFinite(run)) ++nonFinite_;
            if (run.isEnd) {
                UIBase* stats = ui.GetUI("UIBattleOverStats");
                if (stats && stats->GetNode()->ActiveInHierarchy()) return "";
            }
            if (!run.isEnd && run.currentMapLayer && run.currentMapLayer->mapLevelLayer > s_.layerCap)
                return "layer-cap";
            if (engine::GameTime::Time() - start > s_.maxGameSeconds) return "stalled";
        }
    }

    void Steps(double realSeconds) {
        for (int i = 0; i < static_cast<int>(std::lround(realSeconds / s_.dt)); ++i) Frame();
    }
    void Frame() {
        loop_.Advance(s_.dt);
        loop_.EndFrame();
    }

    const SimulateSetup& s_;
    int nonFinite_ = 0;
    engine::Scene scene_;
    GameLoop loop_;
};

}  // namespace

std::string SimulateRun::PrepareProcess(const std::string& configDir) {
    ConfigLoadOptions options = ConfigManager::OptionsFromSettings();
    if (!configDir.empty()) options.configFolder = configDir;
    options.leaveOverrideFolder = true;
    const ConfigLoadResult config = ConfigManager::TryInitLoadAllConfig(options);
    if (!config.ok) return config.error;
    // Data the game would refuse to start on would only crash or mislead the runs.
    if (std::string problems = ConfigChecker::StartupError(); !problems.empty()) return problems;
    engine::AudioSystem::Instance().UseNullBackend();
    MainThreadQueue::Initialize();
    engine::AtlasSpriteCatalog::Install();
    HeroLobbyData::InstallHeroLobbyBuilder();
    return "";
}

void SimulateRun::MakeNewPlayer() {
    InitPlayerData();
    PlayerData::isNewPlayer = false;  // no first-battle hint waiting for a click
    PlayerData::isMonsterAttributeSwitch = false;
}

SimulateResult SimulateRun::Play(const SimulateSetup& setup, std::uint64_t seed) {
    engine::PrefsStore::Instance().OpenInMemory();
    SimulateResult result;
    if (MakePlayer(setup)) {
        result = PlayCurrentPlayer(setup, seed);
    } else {
        result.seed = seed;
        result.outcome = "error";
    }
    engine::PrefsStore::Instance().Close();
    return result;
}

SimulateResult SimulateRun::PlayCurrentPlayer(const SimulateSetup& setup, std::uint64_t seed) {
    // Nobody watches a balance run: what only shows is skipped, game time runs as in a window.
    const bool shown = engine::Presentation::Shown();
    engine::Presentation::SetShown(false);
    ResetProcessState();
    InstallAnswers();
    engine::RandomService::Instance().Seed(seed);
    SimulateResult result;
    {
        RunDriver driver(setup);
        result = driver.Play(seed);
    }                      // the scene and its screens go before the run state
    Messenger::Cleanup();  // listeners of the screens that went with the scene
    ResetProcessState();
    FightServices::Reset();
    engine::Presentation::SetShown(shown);
    return result;
}

}  // namespace lc::app
