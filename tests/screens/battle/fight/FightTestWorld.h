#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../ScreenTestFixture.h"
#include "battle/combat/actors/BattleActorHero.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/BattlePlayPK.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/combat/actors/FightText.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "core/MainThreadQueue.h"
#include "core/XTimer.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasRegistry.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/scene/Component.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "roles/LevelBossData.h"

namespace lc::test {

// Runs the main-thread queue (advert callbacks) and advances the timer service each frame, as
// the game loop and the battle screen do, before the fight below it.
class TimerDriver : public engine::Component {
  protected:
    void Update(float dt) override {
        MainThreadQueue::Current().Update();
        XTimer::Instance().Update(dt);
    }
};

// A headless battle: the shipped game data and templates, a run on map 1, the fight controller on
// a node of the screen canvas with its two fighters, prompts and adverts answered by the test.
class FightTestWorld : public ScreenTestFixture {
  protected:
    static constexpr int kPlainHero = 9;  // hero 1's numbers without inborn skills

    std::shared_ptr<BattleDataManager> run;
    BattlePlayPK* pk = nullptr;
    std::vector<std::string> prompts;                            // texts of every prompt opened, in order
    std::vector<std::string> sounds;                             // sound names played, in order
    std::vector<std::string> adRewards;                          // reward names of adverts asked for
    std::function<void(bool)> promptAnswer;                      // the open advert question's callback
    std::function<void(FightServices::AdCallbacks&)> adOutcome;  // what the advert does

    void SetUp() override {
        ScreenTestFixture::SetUp();
        LoadShippedData();
        Configs::Hero plain = ConfigManager::Heros.At(1);
        plain.heroId = kPlainHero;
        plain.inbornSkills = std::vector<int>{};
        ConfigManager::Heros.Add(kPlainHero, plain);
        HeroLobbyData::InstallHeroLobbyBuilder();
        PlayerData::runtime_heroLobbyDatas.clear();
        BattleActorMonster::testSkillIds.clear();
        engine::RandomService::Instance().Seed(20261223);
        InstallServices();
        // Where the battle screen lives: the normal layer, under the prompts.
        engine::Node* layer = ui().CanvasNode()->Find("UIRoot/NormalLayer");
        engine::Node* battle = (layer ? layer : ui().CanvasNode())->CreateChild("UIBattle");
        battle->Rect().Stretch();
        battle->AddComponent<TimerDriver>();
        pkNode = battle->CreateChild("battlePlayPK");
        pkNode->Rect().SetAnchorMin({0.0f, 0.0f});
        pkNode->Rect().SetAnchorMax({1.0f, 0.0f});
        pkNode->Rect().SetPivot({0.5f, 0.0f});
        pkNode->Rect().SetSizeDelta({0.0f, 600.0f});
        pkNode->Rect().SetAnchoredPosition({0.0f, 120.0f});
    }

    void TearDown() override {
        if (pkNode) pkNode->Destroy();
        scene.EndFrame();
        XTimer::Instance().RemoveAll();
        FightServices::Reset();
        BattleDataManager::Instance.reset();
        BattleActorMonster::bossSkillDatas.ClearAllData();
        ConfigManager::ClearAll();
        engine::PrefsStore::Instance().Close();
        ScreenTestFixture::TearDown();
    }

    void InstallServices() {
        FightServices::playSound = [this](const std::string& name) { sounds.push_back(name); };
        FightServices::openPrompt = [this](const std::string& text) { prompts.push_back(text); };
        FightServices::openPromptAD = [this](const std::string& text, FightServices::BoolAction answer) {
            prompts.push_back(text);
            promptAnswer = std::move(answer);
        };
        FightServices::openPromptConfirm = [this](const std::string& text, FightServices::Action confirm) {
            prompts.push_back(text);
            if (confirm) confirm();
        };
        FightServices::rewardLoadAndPlay = [this](const std::string& name, int, const std::string&,
                                                  FightServices::AdCallbacks callbacks) {
            adRewards.push_back(name);
            if (adOutcome) adOutcome(callbacks);
        };
    }

    // A run with the hero at that level, its controller initialised.
    void StartRun(int heroId, int heroLv = 1, int mapId = 1) {
        PlayerData::allHero.AddHero(heroId);
        PlayerData::allHero.GetHero(heroId)->heroLv = heroLv;
        PlayerData::runtime_heroLobbyDatas.clear();
        if (!PlayerData::allMapLevel.GetMap(mapId)) PlayerData::allMapLevel.AddMap(mapId);
        run = BattleDataManager::StartNewRun(mapId, heroId);
        if (!pk) pk = pkNode->AddComponent<BattlePlayPK>();
        pk->Init();
        Step(1);
    }

    BattleActorHero& hero() { return *pk->actorHero; }
    BattleActorMonster& monster() { return *pk->actorMonster; }
    BaseRoleData& heroNumbers() { return pk->heroBattleData->battleLastRoleData; }

    // An opponent with the given numbers (no dodge, no crit unless set) of monster kind `type`.
    static std::shared_ptr<LevelEnemyData> MakeMonster(double hp, double atk, double atkSpeed,
                                                       int monsterId = 1) {
        auto e = std::make_shared<LevelEnemyData>();
        e->monsterConfig = ConfigManager::Monsters.Share(monsterId);
        SetNumbers(*e, hp, atk, atkSpeed);
        return e;
    }
    static std::shared_ptr<LevelBossData> MakeBoss(int bossId, double hp, double atk, double atkSpeed,
                                                   int bossBaseLayer = 5, int bossTypeIndex = 0) {
        auto b = std::make_shared<LevelBossData>();
        b->isBoss = true;
        b->bossConfig = ConfigManager::Bosss.Share(bossId);
        b->bossBaseLayer = bossBaseLayer;
        b->bossTypeIndex = bossTypeIndex;
        SetNumbers(*b, hp, atk, atkSpeed);
        return b;
    }
    static void SetNumbers(LevelEnemyData& e, double hp, double atk, double atkSpeed) {
        for (BaseEnemyData* v : {&e.lastEnemyData, &e.cacheLastEnemyData}) {
            v->HP = v->HPMax = hp;
            v->atk = atk;
            v->atkSpeed = atkSpeed;
        }
        e.UpdateDatas();
    }

    void Fight(const std::shared_ptr<LevelEnemyData>& enemy) { Msg::Battle_SetAttackGrid.Broadcast(enemy); }

    // Records every hit report of the enemy (also skill damage), then passes it on to the actor.
    std::vector<BeHurtInfo>& RecordHits(LevelEnemyData& enemy) {
        auto hits = std::make_shared<std::vector<BeHurtInfo>>();
        recorded_.push_back(hits);
        auto inner = enemy.actionBeHurtInfo;
        enemy.actionBeHurtInfo = [hits, inner](const BeHurtInfo& info) {
            hits->push_back(info);
            if (inner) inner(info);
        };
        return *hits;
    }

    // Steps until `done` or the time limit (game seconds); true when done.
    bool StepUntil(const std::function<bool()>& done, double seconds, double dt = 1.0 / 60.0) {
        const double end = engine::GameTime::Time() + seconds;
        while (engine::GameTime::Time() < end) {
            if (done()) return true;
            Step(1, dt);
        }
        return done();
    }

    engine::Node* pkNode = nullptr;

  private:
    std::vector<std::shared_ptr<std::vector<BeHurtInfo>>> recorded_;
};

}  // namespace lc::test
