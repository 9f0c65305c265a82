// One frame of a running fight on the real components, headless: both actors (attack cycle,
// hits, statuses, skill triggers), the timer service, tweens and layout of the screen canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "LobbyBenchServices.h"
#include "battle/combat/actors/BattleActorHero.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/BattlePlayPK.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "core/XTimer.h"
#include "core/scene/AssetManager.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/battle/TextShow2D.h"

namespace {

using namespace lc;

class TimerDriver : public engine::Component {
  protected:
    void Update(float dt) override { XTimer::Instance().Update(dt); }
};

void Frame(engine::Scene& scene, engine::Node& canvas) {
    engine::GameTime::Advance(1.0 / 60.0);
    const double dt = engine::GameTime::DeltaTime();
    scene.Update(static_cast<float>(dt));
    engine::TweenManager::Instance().Advance(dt, engine::GameTime::UnscaledDeltaTime());
    engine::LayoutSystem::Run(canvas);
    scene.EndFrame();
}

// The battle screen's floating texts: one template per style, as the screen template has them.
TextShow2D* AddFloatingTexts(engine::Node* battle) {
    engine::Node* root = battle->CreateChild("TextShow2D");
    root->Rect().Stretch();
    engine::Node* styles = root->CreateChild("styles");
    styles->SetActive(false);
    auto* texts = root->AddComponent<TextShow2D>();
    for (int size : {34, 48, 34, 30}) {
        engine::Node* style = styles->CreateChild("style" + std::to_string(size));
        style->Rect().SetSizeDelta({320.0f, size + 16.0f});
        style->AddComponent<engine::Text>()->fontSize = size;
        texts->styleTemplates.push_back({style->Ref(), static_cast<int>(texts->styleTemplates.size())});
    }
    return texts;
}

// Hero 4 at level 30 (armour break, haste and a timed strike running) against a boss whose
// skills are loaded for layer 20; neither can die, so every frame is a fighting frame.
void BM_FightFrame(benchmark::State& state) {
    bench::InstallShippedDataServices();
    HeroLobbyData::InstallHeroLobbyBuilder();
    engine::RandomService::Instance().Seed(7);
    FightServices::playSound = [](const std::string&) {};  // no audio device headless

    engine::Scene scene;
    engine::Node* canvas = AssetManager::Instance().CanvasNode();
    AssetManager::Instance().GetCanvas()->SetScreenSize({750, 1334});
    engine::Node* layer = canvas->Find("UIRoot/NormalLayer");
    engine::Node* battle = (layer ? layer : canvas)->CreateChild("UIBattle");
    battle->Rect().Stretch();
    battle->AddComponent<TimerDriver>();
    engine::Node* pkNode = battle->CreateChild("battlePlayPK");
    TextShow2D* texts = AddFloatingTexts(battle);
    pkNode->Rect().SetSizeDelta({750, 340});

    PlayerData::allHero.AddHero(4);
    PlayerData::allHero.GetHero(4)->heroLv = 30;
    if (!PlayerData::allMapLevel.GetMap(1)) PlayerData::allMapLevel.AddMap(1);
    auto run = BattleDataManager::StartNewRun(1, 4);
    auto* pk = pkNode->AddComponent<BattlePlayPK>();
    pk->Init();
    pk->heroBattleData->levelGetRoleData.HPMax = 1e12;
    pk->heroBattleData->UpdateLevelRoleData();
    pk->heroBattleData->UpdateBattleRoleData(false);
    for (int i = 0; i < 120; ++i) Frame(scene, *canvas);  // the hero's start skills

    run->currentMapLayer->mapLevelLayer = 20;
    auto boss = LevelBossData::CreateNewBossData(ConfigManager::Bosss.Share(11), 20, 10, *run->mapConfig);
    boss->bossTypeIndex = 1;
    boss->lastEnemyData.HPMax = boss->lastEnemyData.HP = 1e12;
    boss->cacheLastEnemyData.HPMax = 1e12;
    Msg::Battle_SetAttackGrid.Broadcast(std::shared_ptr<LevelEnemyData>(boss));
    auto fightFrame = [&] {
        Frame(scene, *canvas);
        if (pk->heroBattleData->battleLastRoleData.HP < 1e11)
            pk->heroBattleData->battleLastRoleData.HP = 1e12;
        if (boss->lastEnemyData.HP < 1e11) boss->lastEnemyData.HP = 1e12;
    };
    // Minutes of fighting: the haste reaches its cap and the text pools hold as many texts as
    // fly at once.
    for (int i = 0; i < 24000; ++i) fightFrame();
    const size_t warmTexts = texts->CreatedCount();

    for (auto _ : state) fightFrame();
    state.counters["timers"] = static_cast<double>(XTimer::Instance().Count());
    state.counters["textWidgetsNew"] = static_cast<double>(texts->CreatedCount() - warmTexts);
    // Copies made beyond the most texts of a style in flight at once: a pool that leaks grows this.
    size_t overPeak = 0;
    for (int k = 0; k < 4; ++k) overPeak += texts->CreatedCount(k) - texts->PeakInFlight(k);
    state.counters["textWidgetsOverPeak"] = static_cast<double>(overPeak);
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::Instance().ActiveCount());
    if (warmTexts == 0) state.SkipWithError("no floating text was shown");
    if (!pk->enemyData || pk->heroBattleData->isDie)
        state.SkipWithError("the fight ended during the benchmark");

    pkNode->Destroy();
    texts->GetNode()->Destroy();
    scene.EndFrame();
    XTimer::Instance().RemoveAll();
    FightServices::Reset();
    BattleDataManager::Instance.reset();
    engine::Log::SetSink({});
}
BENCHMARK(BM_FightFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10000)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

}  // namespace
