#include "BoardTestWorld.h"
#include "battle/map/CombineAward_Rrandom.h"
#include "core/scene/Util.h"
#include "ui/battle/UIBattleSelectLayerAward.h"
#include "ui/battle/UIBattleSelectSkill.h"

namespace lc::test {
namespace {

class BoardLayerTest : public BoardTestWorld {
  protected:
    // A seed whose first layer's first combination closes row 0 or column 0 (short walks).
    static std::uint64_t SeedWithShortCombination(BattleMapLayerData::GridIndex* award) {
        for (std::uint64_t seed = 1; seed < 2000; ++seed) {
            auto probe = BattleDataManager::StartNewRun(1, 1);
            engine::RandomService::Instance().Seed(seed);
            BattleMapLayerData layer;
            layer.InitEnemyDatas(1);
            if (layer.combineAwardDataGrids.empty()) continue;
            const auto& cell = layer.combineAwardDataGrids.front().combineAwardGrid;
            if ((cell->indexX == 3 && cell->indexY == 0) || (cell->indexX == 0 && cell->indexY == 3)) {
                *award = {cell->indexX, cell->indexY};
                return seed;
            }
        }
        return 0;
    }
};

TEST_F(BoardLayerTest, WalkingAWholeLineWinsItsCombineAward) {
    BattleMapLayerData::GridIndex awardAt;
    const std::uint64_t seed = SeedWithShortCombination(&awardAt);
    ASSERT_NE(seed, 0u);
    Open(1, seed);
    GridItem* award = Cell(awardAt.first, awardAt.second);
    ASSERT_TRUE(award->hasGridAward);
    EXPECT_FALSE(board->isCanClickShow_CombineAwardAnm);  // still revealing
    StepSeconds(3.0);
    EXPECT_TRUE(board->isCanClickShow_CombineAwardAnm);
    EXPECT_TRUE(award->battleGridAward->ActiveSelf());
    EXPECT_EQ(award->needClearGrids.size(), 3u);
    std::vector<std::shared_ptr<CombineAward_Rrandom>> won;
    Msg::Battle_GetGridCombineAward.AddListener(
        this, "won", [&](std::shared_ptr<CombineAward_Rrandom> a) { won.push_back(a); });
    const Path line = awardAt.first == 3 ? Path{{0, 0}, {1, 0}, {2, 0}} : Path{{0, 0}, {0, 1}, {0, 2}};
    Walk({line[0], line[1]});
    EXPECT_TRUE(won.empty());
    Walk({line[2]});
    Msg::Battle_GetGridCombineAward.RemoveListener(this, "won");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0], award->gridData->combineAward_Rrandom);
    EXPECT_FALSE(award->hasGridAward);
    EXPECT_FALSE(award->battleGridAward->ActiveSelf());
    ASSERT_EQ(run->myCombineAwards().size(), 1u);  // the fight controller recorded it
}

TEST_F(BoardLayerTest, KillingTheLastMonsterOfABosslessLayerFinishesIt) {
    Open(1);
    ASSERT_EQ(board->battleMapLayerData->bossGrid, nullptr);
    const float coins = run->coin;
    Walk({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_FALSE(run->isCanClickEnterNextLayer);
    DragThrough({{2, 2}});
    ASSERT_TRUE(WaitKilled(2, 2));
    Step(1);
    // The battle screen took the finished layer at once: the flag is spent on the next-layer step.
    EXPECT_FALSE(run->isCanClickEnterNextLayer);
    EXPECT_NEAR(run->coin - coins, static_cast<float>(run->mapConfig->layerCoin), 1e-3);
    // The layer award choice opens at once and the layer counter moves on.
    auto* choice = ui().GetUI<UIBattleSelectLayerAward>();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(run->currentMapLayer->mapLevelLayer, 2);
    EXPECT_EQ(run->isShowSelectUI, 1);
    // The top text keeps the finished layer until the new layer's curtain is over.
    EXPECT_EQ(battle->textMapLayer->text, "第1层");
    ASSERT_TRUE(UIBattleSelectLayerAward::onClose);
    UIBattleSelectLayerAward::onClose();
    EXPECT_EQ(run->isShowSelectUI, 0);
    EXPECT_EQ(Cell(0, 0)->State(), LevelGridState::CanGo);  // a fresh layer
    StepSeconds(1.2);
    EXPECT_EQ(battle->textMapLayer->text, "第2层");
}

TEST_F(BoardLayerTest, KillingTheLastMonsterOnABossLayerOpensTheBossCell) {
    const int bossLayer = (*ConfigManager::Maps.At(1).bossLayers)[0];
    Open(bossLayer);
    ASSERT_NE(board->battleMapLayerData->bossGrid, nullptr);
    Walk({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
    EXPECT_EQ(Cell(3, 3)->State(), LevelGridState::CanGo);
    EXPECT_FALSE(run->isCanClickEnterNextLayer);
    ASSERT_EQ(board->autoCanAttackList.size(), 1u);
    EXPECT_EQ(board->autoCanAttackList[0], Cell(3, 3));
    // A retreat now keeps 60 %.
    EXPECT_FLOAT_EQ(run->PeekAssetGetRate(), 0.6f);
    // The boss falls: boss loot, then the skill choice after a second.
    const int bosses = run->clearBossCount;
    DragThrough({{3, 3}});
    ASSERT_TRUE(WaitKilled(3, 3, 15.0));
    EXPECT_EQ(run->clearBossCount, bosses + 1);
    EXPECT_EQ(run->isShowSelectUI, 1);
    StepSeconds(1.1);
    auto* skills = ui().GetUI<UIBattleSelectSkill>();
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->GetNode()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(run->PeekAssetGetRate(), 1.0f);
    // Taking a skill hands the layer back to the board, which finishes it: the layer award
    // choice follows (the only choice screen open).
    ASSERT_TRUE(Click("UIBattleSelectSkill/bg/skillLayout/skillItem (1)/btnSelectGet"));
    Step(1);
    EXPECT_FALSE(skills->GetNode()->ActiveInHierarchy());
    auto* award = ui().GetUI<UIBattleSelectLayerAward>();
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(award->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(run->isShowSelectUI, 1);
}

TEST_F(BoardLayerTest, TheFinalBossEndsTheRunKeepingEverything) {
    const int finalLayer = (*ConfigManager::Maps.At(1).bossLayers)[2];
    Open(finalLayer);
    ASSERT_EQ(board->battleMapLayerData->bossType, 3);
    const int clears = run->currentMapLayer->succeedLevelCount;
    bool overSeen = false;
    bool lastBossWhenOver = true;
    Msg::Battle_GameOver.AddListener(this, "over", [&] {
        overSeen = true;
        lastBossWhenOver = run->isKillLastBoss;
    });
    Walk({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    DragThrough({{3, 3}});
    ASSERT_TRUE(WaitKilled(3, 3, 20.0));
    Msg::Battle_GameOver.RemoveListener(this, "over");
    EXPECT_TRUE(overSeen);
    EXPECT_FALSE(lastBossWhenOver);  // announced before the flag is set
    EXPECT_TRUE(run->isKillLastBoss);
    EXPECT_EQ(run->currentMapLayer->succeedLevelCount, clears + 1);
    EXPECT_FALSE(run->isEnd);  // the end sequence waits 2 s
    StepSeconds(2.1);
    EXPECT_TRUE(run->isEnd);
    EXPECT_FLOAT_EQ(run->assetGetRate, 1.0f);
}

TEST_F(BoardLayerTest, AwardCellClickReplaysItsCombinationOnlyAfterTheReveal) {
    BattleMapLayerData::GridIndex awardAt;
    const std::uint64_t seed = SeedWithShortCombination(&awardAt);
    ASSERT_NE(seed, 0u);
    Open(1, seed);
    GridItem* award = Cell(awardAt.first, awardAt.second);
    const char* prompt =
        awardAt.first == 3 ? BattleGridsManager::kAwardLeftPrompt : BattleGridsManager::kAwardBelowPrompt;
    board->OnClickItem_ShowPrompt(award);  // still revealing
    Step(1);
    EXPECT_FALSE(PromptShown(Util::LangText(prompt)));
    StepSeconds(3.0);
    board->OnClickItem_ShowPrompt(award);
    Step(1);
    EXPECT_TRUE(PromptShown(Util::LangText(prompt)));
    EXPECT_TRUE(award->isShowAnm);
    StepSeconds(1.5);
    EXPECT_FALSE(award->isShowAnm);
    // A monster cell on layer 1 explains the drag instead.
    board->OnClickItem_ShowPrompt(Cell(1, 1));
    Step(1);
    EXPECT_TRUE(PromptShown(Util::LangText(BattleGridsManager::kTutorialPrompt)));
}

struct RetreatCase {
    const char* name;
    bool killBoss;
    const char* key;  // of the question
    float rate;
    const char* rule = nullptr;  // the line under it
};

class BoardRetreat : public BoardLayerTest, public ::testing::WithParamInterface<RetreatCase> {};

TEST_P(BoardRetreat, KeepsTheShareItsQuestionNames) {
    const RetreatCase& c = GetParam();
    const int bossLayer = (*ConfigManager::Maps.At(1).bossLayers)[0];
    Open(bossLayer);
    Walk({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
    if (c.killBoss) {
        DragThrough({{3, 3}});
        ASSERT_TRUE(WaitKilled(3, 3, 15.0));
        StepSeconds(1.2);
        ui().Close<UIBattleSelectSkill>();
        Step(1);
    }
    Click("UIBattle/bottom/btnRetreat");
    Step(1);
    const std::string rule =
        c.rule ? "\n<size=22><color=#B8C1DC>" + Util::LangText(c.rule) + "</color></size>" : "";
    ASSERT_TRUE(PromptShown(Util::LangText(c.key) + rule)) << c.key;
    EXPECT_FALSE(run->isEnd);
    Click("UIPromptBool/bg/btnConfirm");
    StepSeconds(0.2);
    EXPECT_TRUE(run->isEnd);
    EXPECT_FLOAT_EQ(run->assetGetRate, c.rate);
    EXPECT_FALSE(run->isAutoBattle);
}

INSTANTIATE_TEST_SUITE_P(Rates, BoardRetreat,
                         ::testing::Values(RetreatCase{"BeforeTheBoss", false, UIBattle::kRetreatAlive, 0.6f,
                                                       UIBattle::kRetreatRule},
                                           RetreatCase{"AfterTheBoss", true, UIBattle::kRetreatAll, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lc::test
