// The developer panels of the battle screen: attribute changes during a fight and the boss
// skill choice, present only in the Debug build mode.
#include "BoardTestWorld.h"
#include "core/InvariantNumber.h"
#include "debug/TestSetBossSkills.h"
#include "debug/TestSettingRoleParamUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UIText.h"

namespace lc::test {
namespace {

constexpr const char* kPanel = "UIBattle/TestSettingRoleParamUI";
const std::string kRows = std::string(kPanel) + "/testView/params/paramParent/";
const std::string kBoss = std::string(kPanel) + "/DebugSetBossSkills";

class DebugPanelsTest : public BoardTestWorld {
  protected:
    void SetUp() override {
        BoardTestWorld::SetUp();
        GameSettings::Instance().Mode = RuntimeMode::Debug;  // the shipped settings say Release
    }
    TestSettingRoleParamUI* Panel() {
        engine::Node* n = At(kPanel);
        return n ? n->GetComponent<TestSettingRoleParamUI>() : nullptr;
    }
    bool Visible(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->ActiveInHierarchy();
    }
    // Row k of the attribute list (the first row keeps the template's name).
    static std::string Row(int k) {
        return kRows + (k == 0 ? "paramItem" : "paramItem_" + std::to_string(k));
    }
    std::string RowValue(int k) { return At(Row(k) + "/textValue")->GetComponent<UIText>()->text; }
    void TypeAndClick(int k, const std::string& amount, const char* button) {
        At(Row(k) + "/InputField")->GetComponent<engine::InputField>()->SetText(amount);
        Click(Row(k) + "/" + button);
        Step(1);
    }
    // A monster at (0, 0) that outlives the test's clicks.
    void ToughFirstMonster() {
        for (BaseEnemyData* d :
             {&Cell(0, 0)->enemyData->lastEnemyData, &Cell(0, 0)->enemyData->cacheLastEnemyData})
            d->HP = d->HPMax = 1e6;
    }
    BaseRoleData& Hero() { return battle->battlePlayPK->heroBattleData->battleLastRoleData; }
    LevelEnemyData& Opponent() { return *battle->battlePlayPK->actorMonster->enemyData; }
    TestSetBossSkills::DebugBossSkillItem& SkillRow(size_t k) {
        return *At(kBoss + "/skills")->GetComponentInParent<TestSetBossSkills>()->itemAry->items[k];
    }
};

// The build mode is read when the battle screen is created: a fresh screen per mode.
class DebugPanelsModeTest : public DebugPanelsTest, public ::testing::WithParamInterface<RuntimeMode> {};

TEST_P(DebugPanelsModeTest, ThePanelsExistInDebugOnly) {
    GameSettings::Instance().Mode = GetParam();
    Open();
    Step(2);
    const bool debug = GetParam() == RuntimeMode::Debug;
    EXPECT_EQ(At(kPanel) != nullptr, debug);
    EXPECT_EQ(At(kBoss) != nullptr, debug);
    // The fight goes on as ever without them.
    DragThrough({{0, 0}});
    Step(5);
    EXPECT_EQ(Visible(std::string(kPanel) + "/btnOpen"), debug);
    ASSERT_TRUE(WaitKilled(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Modes, DebugPanelsModeTest,
                         ::testing::Values(RuntimeMode::Debug, RuntimeMode::Release),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(DebugPanelsTest, TheAttributePanelChangesTheHeroAndTheOpponentDuringAFight) {
    Open();
    ToughFirstMonster();
    EXPECT_FALSE(Visible(std::string(kPanel) + "/btnOpen"));  // hidden until a fight starts
    DragThrough({{0, 0}});
    Step(5);
    ASSERT_TRUE(Visible(std::string(kPanel) + "/btnOpen"));
    Click(std::string(kPanel) + "/btnOpen");
    Step(2);
    ASSERT_TRUE(Visible(std::string(kPanel) + "/testView"));
    TestSettingRoleParamUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->togHero->IsOn());
    int rows = 0;
    for (const auto& row : panel->itemAry->items) rows += row->gameObject->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(rows, 14);  // attribute ids 0 to 13
    EXPECT_EQ(RowValue(AttrId::atk), InvariantNumber::Fixed(Hero().atk, 2));
    EXPECT_EQ(At(Row(AttrId::atk) + "/textType")->GetComponent<UIText>()->text, "攻击");

    // Hero: +50 atk is a developer offset that outlives recomputation; text that is no number adds 0.
    const double atk = Hero().atk;
    TypeAndClick(AttrId::atk, "50", "btnAdd");
    EXPECT_DOUBLE_EQ(Hero().atk, atk + 50);
    EXPECT_EQ(RowValue(AttrId::atk), InvariantNumber::Fixed(atk + 50, 2));
    battle->battlePlayPK->heroBattleData->UpdateBattleRoleData(true);
    EXPECT_DOUBLE_EQ(Hero().atk, atk + 50);
    TypeAndClick(AttrId::atk, "abc", "btnAdd");
    EXPECT_DOUBLE_EQ(Hero().atk, atk + 50);
    // Reduce takes the size of the number whatever its sign; revives and HP go their own ways.
    TypeAndClick(AttrId::atk, "-20", "btnReduce");
    EXPECT_DOUBLE_EQ(Hero().atk, atk + 30);
    const double hp = Hero().HP;
    TypeAndClick(AttrId::HP, "10", "btnReduce");
    EXPECT_NEAR(Hero().HP, hp - 10, 1.0);  // the fight may hurt a little meanwhile
    auto* list = At(std::string(kPanel) + "/testView/params")->GetComponent<engine::ScrollView>();
    list->SetVerticalNormalizedPosition(0.0f);  // the last row
    Step(1);
    const double revive = Hero().revive;
    TypeAndClick(AttrId::revive, "2", "btnAdd");
    EXPECT_DOUBLE_EQ(Hero().revive, revive + 2);
    list->SetVerticalNormalizedPosition(1.0f);
    Step(1);

    // Opponent.
    Click(std::string(kPanel) + "/testView/changeTargets/togMonster");
    Step(1);
    ASSERT_TRUE(panel->togMonster->IsOn());
    const double enemyAtk = Opponent().lastEnemyData.atk;
    EXPECT_EQ(RowValue(AttrId::atk), InvariantNumber::Fixed(enemyAtk, 2));
    TypeAndClick(AttrId::atk, "50", "btnAdd");
    EXPECT_DOUBLE_EQ(Opponent().lastEnemyData.atk, enemyAtk + 50);
    Opponent().UpdateDatas();
    EXPECT_DOUBLE_EQ(Opponent().lastEnemyData.atk, enemyAtk + 50);
    EXPECT_EQ(RowValue(AttrId::atk), InvariantNumber::Fixed(enemyAtk + 50, 2));

    // Taking its HP away ends the fight, and the kill hides the panel and its button.
    TypeAndClick(AttrId::HP, "2000000", "btnReduce");
    ASSERT_TRUE(WaitKilled(0, 0));
    EXPECT_FALSE(Visible(std::string(kPanel) + "/testView"));
    EXPECT_FALSE(Visible(std::string(kPanel) + "/btnOpen"));
}

TEST_F(DebugPanelsTest, ChosenSkillsGoToTheNextBossOnlyAndClearEmptiesThem) {
    const int bossLayer = (*ConfigManager::Maps.At(1).bossLayers)[0];
    Open(bossLayer);
    ASSERT_NE(board->battleMapLayerData->bossGrid, nullptr);
    Walk({{0, 0}, {0, 1}, {0, 2}, {1, 2}});
    EXPECT_FALSE(Visible(std::string(kPanel) + "/btnOpenSetBossSkiil"));
    Walk({{2, 2}});  // the boss cell opens
    ASSERT_TRUE(Visible(std::string(kPanel) + "/btnOpenSetBossSkiil"));
    Click(std::string(kPanel) + "/btnOpenSetBossSkiil");
    Step(2);
    ASSERT_TRUE(Visible(kBoss));
    const auto candidates = TestSetBossSkills::Candidates();
    ASSERT_GE(candidates.size(), 3u);
    for (const auto& c : candidates) {
        EXPECT_GE(c->skillId, 900);
        EXPECT_EQ(c->heroId, 0);
    }
    EXPECT_EQ(SkillRow(0).textSkill->text,
              candidates[0]->skillName + "\n" + std::to_string(candidates[0]->skillId));
    EXPECT_FALSE(SkillRow(0).toggle->IsOn());

    // Clear after a choice empties it.
    Click(kBoss + "/skills/debugSkillParent/skillItem_1");
    Click(kBoss + "/opLayout/btnSetBossSkillOK");
    EXPECT_EQ(BattleActorMonster::testSkillIds, std::vector<int>{candidates[1]->skillId});
    Click(kBoss + "/opLayout/btnClearSelect");
    EXPECT_TRUE(BattleActorMonster::testSkillIds.empty());
    EXPECT_FALSE(SkillRow(1).toggle->IsOn());

    // Two skills in row order, the typed total level kept, the prompt.
    Click(kBoss + "/skills/debugSkillParent/skillItem_2");
    Click(kBoss + "/skills/debugSkillParent/skillItem");
    At(kBoss + "/inputFieldSumSkillLv")->GetComponent<engine::InputField>()->SetText("7");
    Click(kBoss + "/opLayout/btnSetBossSkillOK");
    Step(2);
    const std::vector<int> chosen{candidates[0]->skillId, candidates[2]->skillId};
    EXPECT_EQ(BattleActorMonster::testSkillIds, chosen);
    EXPECT_EQ(TestSetBossSkills::skillSumLv, 7);
    EXPECT_TRUE(PromptShown("设置成功"));

    // The boss loads exactly those; the fight start then empties the list for later bosses.
    Click(kBoss + "/btnClose");
    StepSeconds(2.0);  // the notice goes
    DragThrough({{3, 3}});
    ASSERT_EQ(board->currentAtkGrid, Cell(3, 3));
    Step(2);
    const auto book = BattleActorMonster::bossSkillDatas.AllSkills();
    ASSERT_EQ(book.size(), chosen.size());
    for (int id : chosen) EXPECT_NE(BattleActorMonster::bossSkillDatas.GetSkillsBysKillId(id), nullptr) << id;
    EXPECT_TRUE(BattleActorMonster::testSkillIds.empty());
    EXPECT_FALSE(SkillRow(0).toggle->IsOn());
}

}  // namespace
}  // namespace lc::test
