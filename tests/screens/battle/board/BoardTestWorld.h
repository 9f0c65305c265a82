#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../ScreenTestFixture.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/BattlePlayPK.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/board/BattleDragHero.h"
#include "battle/map/board/BattleGridsManager.h"
#include "config/ConfigManager.h"
#include "core/Messenger.h"
#include "core/XTimer.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/ui/Text.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/battle/UIBattle.h"

namespace lc::test {

// The real battle screen headless: the shipped data and templates, a run of hero 1 on map 1 and
// a fixed seed. Monsters are made weak so a fight ends at the hero's first hit; the hero is
// moved by real pointer drags from the token over cell centres.
class BoardTestWorld : public ScreenTestFixture {
  protected:
    static constexpr std::uint64_t kSeed = 20261223;
    std::shared_ptr<BattleDataManager> run;
    UIBattle* battle = nullptr;
    BattleGridsManager* board = nullptr;

    void SetUp() override {
        ScreenTestFixture::SetUp();
        LoadShippedData();
        HeroLobbyData::InstallHeroLobbyBuilder();
        PlayerData::runtime_heroLobbyDatas.clear();
        PlayerData::isNewPlayer = false;
        PlayerData::isMonsterAttributeSwitch = false;
        BattleActorMonster::testSkillIds.clear();
        PlayerData::allHero.AddHero(1);
        if (!PlayerData::allMapLevel.GetMap(1)) PlayerData::allMapLevel.AddMap(1);
    }

    void TearDown() override {
        if (battle) ui().Close<UIBattle>();
        Step(1);
        XTimer::Instance().RemoveAll();
        FightServices::Reset();
        BattleDataManager::Instance.reset();
        BattleActorMonster::bossSkillDatas.ClearAllData();
        ConfigManager::ClearAll();
        engine::PrefsStore::Instance().Close();
        ScreenTestFixture::TearDown();
    }

    // A new run on map 1 at that layer, the battle screen shown and its curtain gone.
    void Open(int layer = 1, std::uint64_t seed = kSeed) {
        run = BattleDataManager::StartNewRun(1, 1);
        run->currentMapLayer->mapLevelLayer = layer;
        engine::RandomService::Instance().Seed(seed);
        battle = ui().Open<UIBattle>();
        ASSERT_NE(battle, nullptr);
        board = battle->battleGridsManager;
        ASSERT_NE(board, nullptr);
        WeakenMonsters();
        StepSeconds(1.3);
    }

    GridItem* Cell(int x, int y) const { return board->Grid(x, y); }

    // Every monster and the boss die at the first hit and hardly hurt the hero.
    void WeakenMonsters() {
        for (auto& column : board->grids) {
            for (auto& cell : column) {
                if (!cell->enemyData) continue;
                for (BaseEnemyData* d :
                     {&cell->enemyData->lastEnemyData, &cell->enemyData->cacheLastEnemyData}) {
                    d->HP = d->HPMax = 1;
                    d->def = d->dodge = d->revive = d->reflect = d->hitStun = 0;
                    d->atk = 0.01;
                }
            }
        }
    }

    static engine::Vec2 Centre(engine::Node* n) { return n->Rect().WorldRect().Center(); }

    // A real drag from the hero token through the given points (canvas units).
    void DragPoints(const std::vector<engine::Vec2>& points) {
        engine::Vec2 at = Centre(board->HeroToken());
        input.PointerDown(at);
        for (const engine::Vec2& to : points) {
            for (int i = 1; i <= 6; ++i) input.PointerMove(engine::Vec2::Lerp(at, to, i / 6.0f));
            at = to;
        }
        input.PointerUp(at);
        Step(1);
    }
    // A real drag from the hero token over the centres of the given cells.
    void DragThrough(const std::vector<std::pair<int, int>>& cells) {
        std::vector<engine::Vec2> points;
        for (const auto& [x, y] : cells) points.push_back(Centre(Cell(x, y)->Node()));
        DragPoints(points);
    }

    using Path = std::vector<std::pair<int, int>>;
    // Walks a path of monsters, one drag each, waiting for every kill.
    void Walk(const Path& path) {
        for (const auto& [x, y] : path) {
            DragThrough({{x, y}});
            ASSERT_EQ(board->currentAtkGrid, Cell(x, y)) << x << "," << y;
            ASSERT_TRUE(WaitKilled(x, y)) << x << "," << y;
            StepSeconds(1.2);
        }
    }

    // Steps until the cell is killed (at most the given game seconds).
    bool WaitKilled(int x, int y, double seconds = 8.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Cell(x, y)->State() == LevelGridState::Kill) return true;
            Step(1);
        }
        return Cell(x, y)->State() == LevelGridState::Kill;
    }

    // Whether a notice or question currently shows exactly this text.
    bool PromptShown(const std::string& text) {
        for (const char* screen : {"UIPrompt", "UIPromptConfirm", "UIPromptBool", "UIPromptAD"}) {
            UIBase* s = ui().GetUI(screen);
            if (!s || !s->GetNode()->ActiveInHierarchy()) continue;
            std::vector<engine::Text*> texts;
            s->GetNode()->GetComponentsInChildren(texts);
            for (auto* t : texts) {
                if (t->text == text) return true;
            }
        }
        return false;
    }
};

}  // namespace lc::test
