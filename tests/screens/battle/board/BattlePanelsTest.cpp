// The skill and attribute panels opened from the battle HUD.
#include "BoardTestWorld.h"
#include "battle/combat/BattleSkillDatas.h"
#include "battle/combat/actors/FightEvents.h"
#include "core/LocalizationManager.h"
#include "engine/ui/Toggle.h"
#include "ui/battle/UIBattleAttributeDesc.h"
#include "ui/battle/UIBattleSkillDesc.h"
#include "ui/lobby/ItemAttribute.h"
#include "ui/widgets/UIText.h"

namespace lc::test {
namespace {

class BattlePanelsTest : public BoardTestWorld {
  protected:
    void SetUp() override {
        BoardTestWorld::SetUp();
        BattleActorMonster::monsterName.clear();
    }
    static size_t Shown(const std::shared_ptr<ItemAry<BattleSkillMiniCard>>& cards) {
        size_t n = 0;
        for (auto& c : cards->items) n += c->gameObject->ActiveSelf() ? 1 : 0;
        return n;
    }
    bool IsOpen(const std::string& screen) {
        engine::Node* n = At(screen);
        return n && n->ActiveInHierarchy();
    }
};

TEST_F(BattlePanelsTest, TheSkillPanelListsTheHerosSkillsAndWaitsForAnOpponent) {
    Open();
    Click("UIBattle/bottom/btnOpenSkillView");
    StepSeconds(0.4);
    auto* skills = dynamic_cast<UIBattleSkillDesc*>(ui().GetUI("UIBattleSkillDesc"));
    ASSERT_NE(skills, nullptr);
    const auto book = BattleSkillDatas::InstHeroSkill->AllSkills();
    ASSERT_FALSE(book.empty());
    EXPECT_EQ(Shown(skills->heroSkillView.cards), book.size());
    EXPECT_EQ(skills->heroSkillView.textRoleName->text, run->currentHeroConfig->heroName);
    EXPECT_EQ(skills->heroSkillView.textSkillName->text, book.front()->configSkill->skillName);
    EXPECT_FALSE(skills->heroSkillView.textSkillDesc->text.empty());
    EXPECT_EQ(skills->monsterSkillView.textRoleName->text, "【暂无对战怪物】");
    EXPECT_EQ(skills->monsterSkillView.textSkillDesc->text, "没有技能");
    // Before a fight the opponent's half is a short panel under its name, not an empty one.
    const engine::Rect heroHalf = At("UIBattleSkillDesc/heroSkillView")->Rect().WorldRect();
    const engine::Rect waiting = At("UIBattleSkillDesc/monsterSkillView")->Rect().WorldRect();
    EXPECT_LT(waiting.h, heroHalf.h / 2);
    // Choosing another card shows its details.
    if (book.size() > 1) {
        skills->heroSkillView.cards->items[1]->toggle->SetIsOn(true);
        EXPECT_EQ(skills->heroSkillView.textSkillName->text, book[1]->configSkill->skillName);
    }
    // A skill taken while the panel is open shows at once.
    int extra = 0;
    for (const auto& entry : ConfigManager::Skills) {
        if (entry.record->heroId == 0 && !BattleSkillDatas::InstHeroSkill->GetSkillsBysKillId(entry.key)) {
            extra = entry.key;
            break;
        }
    }
    ASSERT_NE(extra, 0);
    auto taken = BattleSkillDatas::InstHeroSkill->AddLevelsSkill(extra, 1, false);
    Msg::Battle_OnSelectLevelSkill.Broadcast(taken);
    EXPECT_EQ(Shown(skills->heroSkillView.cards), book.size() + 1);
}

TEST_F(BattlePanelsTest, TabsSwitchBetweenThePanelsAndTheAttributePanelShowsTheHerosNumbers) {
    Open();
    Click("UIBattle/bottom/btnOpenSkillView");
    StepSeconds(0.4);
    Click("UIBattleSkillDesc/view/btnOpenAttributeView");
    StepSeconds(0.4);
    EXPECT_TRUE(IsOpen("UIBattleAttributeDesc"));
    EXPECT_FALSE(IsOpen("UIBattleSkillDesc"));
    auto* attrs = dynamic_cast<UIBattleAttributeDesc*>(ui().GetUI("UIBattleAttributeDesc"));
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(attrs->textHeroName->text, run->currentHeroConfig->heroName);
    ASSERT_GE(attrs->heroLines->Count(), 12u);
    const BaseRoleData& hero = run->current_HeroData->battleLastRoleData;
    EXPECT_EQ(attrs->heroLines->items[0]->textAttribute->text, BattleAttributeLine::Text(2, hero.Item(2)));
    EXPECT_EQ(attrs->heroLines->items[11]->textAttribute->text, BattleAttributeLine::Text(13, hero.Item(13)));
    EXPECT_EQ(attrs->textMonsterName->text, "【暂无对战怪物】");
    Click("UIBattleAttributeDesc/view/btnOpenSkillView");
    StepSeconds(0.4);
    EXPECT_TRUE(IsOpen("UIBattleSkillDesc"));
    EXPECT_FALSE(IsOpen("UIBattleAttributeDesc"));
    Click("UIBattleSkillDesc/btnClose");
    StepSeconds(0.4);
    EXPECT_FALSE(IsOpen("UIBattleSkillDesc"));
}

TEST_F(BattlePanelsTest, DuringAFightBothPanelsShowTheOpponent) {
    Open();
    for (BaseEnemyData* d :
         {&Cell(0, 0)->enemyData->lastEnemyData, &Cell(0, 0)->enemyData->cacheLastEnemyData})
        d->HP = d->HPMax = 1e6;
    Click("UIBattle/bottom/btnOpenSkillView");
    StepSeconds(0.4);
    auto* skills = dynamic_cast<UIBattleSkillDesc*>(ui().GetUI("UIBattleSkillDesc"));
    ui().Close("UIBattleSkillDesc");
    StepSeconds(0.4);
    DragThrough({{0, 0}});
    StepSeconds(0.5);
    ASSERT_FALSE(BattleActorMonster::monsterName.empty());
    Click("UIBattle/bottom/btnOpenSkillView");
    StepSeconds(0.4);
    EXPECT_EQ(skills->monsterSkillView.textRoleName->text, BattleActorMonster::monsterName);
    Click("UIBattleSkillDesc/view/btnOpenAttributeView");
    StepSeconds(0.4);
    auto* attrs = dynamic_cast<UIBattleAttributeDesc*>(ui().GetUI("UIBattleAttributeDesc"));
    EXPECT_EQ(attrs->textMonsterName->text, BattleActorMonster::monsterName);
    EXPECT_EQ(attrs->monsterLines->items[0]->textAttribute->text,
              BattleAttributeLine::Text(2, run->current_MonsterData->lastEnemyData.Item(2)));
}

// Attribute lines (battle and hero pages) read "攻击:28.00" in Chinese and put a space after the
// colon in English.
TEST_F(BattlePanelsTest, AttributeLineInEachLanguage) {
    EXPECT_EQ(BattleAttributeLine::Text(2, 28.0), "攻击:28.00");
    EXPECT_EQ(BattleAttributeLine::Text(1, 520.0), "生命:520.0");
    EXPECT_EQ(ItemAttribute::Text(1, 520.0), "生命上限:520");
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::English);
    EXPECT_EQ(BattleAttributeLine::Text(2, 28.0), "Attack: 28.00");
    EXPECT_EQ(ItemAttribute::Text(1, 520.0), "Max HP: 520");
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
}

}  // namespace
}  // namespace lc::test
