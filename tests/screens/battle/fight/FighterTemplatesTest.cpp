#include <filesystem>
#include <tuple>

#include "FightTestWorld.h"
#include "battle/combat/actors/BattleResources.h"
#include "engine/res/ResourceCache.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lc::test {
namespace {

class FighterTemplatesTest : public FightTestWorld {};

TEST_F(FighterTemplatesTest, EveryBattleTemplateLoadsWithKnownSprites) {
    const auto folder = std::filesystem::path(LC_SOURCE_DIR) / "assets/ui/Battle";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::string path = std::filesystem::relative(entry.path(), folder.parent_path())
                               .replace_extension()
                               .generic_string();
        EXPECT_NE(BattleResources::Find(path), nullptr)
            << path << ": "
            << (engine::ResourceCache::Instance().Errors(BattleResources::NameOf(path)).empty()
                    ? "missing"
                    : engine::ResourceCache::Instance().Errors(BattleResources::NameOf(path)).front());
        ++count;
    }
    EXPECT_GT(count, 20);
}

TEST_F(FighterTemplatesTest, EveryHeroMonsterAndBossHasAPortraitWithItsParts) {
    for (const auto& e : ConfigManager::Heros) {
        if (e.key == kPlainHero) continue;
        auto node = BattleResources::Instantiate("Battle/BattleHero/BattleHero_" + std::to_string(e.key));
        ASSERT_TRUE(node) << "hero " << e.key;
        EXPECT_TRUE(node->Find<engine::Image>("imgPortrait")) << "hero " << e.key;
        EXPECT_TRUE(node->Find("attackEffs/atkEffect")) << "hero " << e.key;
    }
    for (const auto& e : ConfigManager::Monsters) {
        auto node = BattleResources::Instantiate("Battle/BattleMonster/BattleMonster_" +
                                                 std::to_string(e.record->type));
        ASSERT_TRUE(node) << "monster kind " << e.record->type;
        EXPECT_TRUE(node->Find<engine::Image>("imgPortrait"));
    }
    for (const auto& e : ConfigManager::Bosss) {
        auto node = BattleResources::Instantiate("Battle/BattleMonster/BattleBoss_" + std::to_string(e.key));
        ASSERT_TRUE(node) << "boss " << e.key;
        EXPECT_TRUE(node->Find<engine::Image>("imgPortrait"));
    }
    EXPECT_FALSE(BattleResources::Find("../settings/GameSettings"));
}

TEST_F(FighterTemplatesTest, InitBindsEveryFighterWidgetAndShowsTheHero) {
    StartRun(1);
    for (BattleActor* actor : {static_cast<BattleActor*>(&hero()), static_cast<BattleActor*>(&monster())}) {
        EXPECT_TRUE(actor->actorImg);
        EXPECT_TRUE(actor->imgHpValue);
        EXPECT_TRUE(actor->textInfo);
        EXPECT_TRUE(actor->textHpValue);
        EXPECT_TRUE(actor->infoBg && actor->hpBg && actor->btnOpenSkillView && actor->statusParent);
        EXPECT_EQ(actor->stateStyleItems.size(), 5u);
        EXPECT_TRUE(actor->skillEffPool.HasPrototype());
    }
    ASSERT_TRUE(hero().imgPortrait);
    EXPECT_EQ(hero().imgPortrait->sprite, "SA_MapAndHero/heroActor_1");
    EXPECT_TRUE(hero().attackEffPool.HasPrototype());
    EXPECT_FALSE(monster().GetNode()->ActiveSelf());
    const double hpMax = heroNumbers().HPMax;
    EXPECT_EQ(hero().textHpValue->text, FightText::Fixed(hpMax, 1) + "/" + FightText::Fixed(hpMax, 1));
    EXPECT_EQ(hero().textInfo->text.substr(0, hero().textInfo->text.find('\n')),
              "攻击：" + FightText::Fixed(heroNumbers().atk, 1));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The monster's portrait stands on the coloured shape of its cell (kind, shape and colour vary).
TEST_F(FighterTemplatesTest, MonsterPortraitStandsOnItsCellsShape) {
    StartRun(1);
    const std::tuple<int, const char*, const char*> cases[] = {{1, "fighter_monster_1", "yuan-3"},
                                                               {5, "fighter_monster_2", "fang-2"},
                                                               {9, "fighter_monster_3", "liu-1"}};
    for (const auto& [monsterId, portrait, shape] : cases) {
        Fight(MakeMonster(1000, 1, 1, monsterId));
        Step(2);
        ASSERT_TRUE(monster().imgPortrait) << monsterId;
        EXPECT_EQ(monster().imgPortrait->sprite, std::string("SA_Battle/") + portrait);
        auto* stand = monster().actorImg->Find<engine::Image>("BattleMonster_" +
                                                              std::string(portrait).substr(16) + "/imgShape");
        ASSERT_TRUE(stand) << monsterId;
        EXPECT_EQ(stand->sprite, std::string("SA_Battle/") + shape) << monsterId;
    }
}

// Overkill leaves an enemy below 0 HP and a hero dies below 1 HP: both read 0.
TEST_F(FighterTemplatesTest, ShownHpIsNeverBelowZeroAndZeroOnceDead) {
    StartRun(kPlainHero);
    Fight(MakeMonster(132.2, 0, 1));
    Step(2);
    ASSERT_TRUE(pk->enemyData);
    monster().UpdateShowHp(-48.1, 132.2);
    EXPECT_EQ(monster().textHpValue->text, "0.0/132.2");
    EXPECT_FLOAT_EQ(monster().imgHpValue->fillAmount, 0.0f);
    heroNumbers().HP = 0.1;
    pk->heroBattleData->isDie = true;
    hero().UpdateShowHp();
    EXPECT_EQ(hero().textHpValue->text, "0.0/" + FightText::Fixed(heroNumbers().HPMax, 1));
    heroNumbers().HP = 12.34;
    pk->heroBattleData->isDie = false;
    hero().UpdateShowHp();
    EXPECT_EQ(hero().textHpValue->text, "12.3/" + FightText::Fixed(heroNumbers().HPMax, 1));
}

TEST_F(FighterTemplatesTest, HpBarAndSkillEffects) {
    StartRun(1);
    hero().UpdateShowHp(50, 200);
    EXPECT_FLOAT_EQ(hero().imgHpValue->fillAmount, 0.25f);
    EXPECT_EQ(hero().textHpValue->text, "50.0/200.0");

    // No picture named 1001: a default effect labelled with the skill's name.
    engine::Node* a = hero().GetSkillEffect("1001");
    ASSERT_TRUE(a);
    std::vector<engine::Text*> texts;
    a->GetComponentsInChildren(texts, true);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text, ConfigManager::Skills.At(1001).skillName);
    // A named picture: a second call while the first is shown makes a second copy; once hidden it is reused.
    engine::Node* first = hero().GetSkillEffect("1011");
    engine::Node* second = hero().GetSkillEffect("1011");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "1011");
    first->SetActive(false);
    EXPECT_EQ(hero().GetSkillEffect("1011"), first);
    // The revive style.
    engine::Node* revive = hero().GetSkillEffect("Revive");
    texts.clear();
    revive->GetComponentsInChildren(texts, true);
    EXPECT_EQ(texts.front()->text, "复活");
}

TEST_F(FighterTemplatesTest, StatusIconDrainsAndHides) {
    StartRun(kPlainHero);
    hero().AddStatus({1001.0f, 1.0f}, 2.0f);
    StateStyleItem* icon = hero().GetStatusItem(RoleStatusType::Stuned);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->gameObject->ActiveSelf());
    StepSeconds(1.0);
    ASSERT_TRUE(icon->imgCD);
    EXPECT_NEAR(icon->imgCD->fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(hero().hasStuned());
    StepSeconds(1.1);
    EXPECT_FALSE(icon->gameObject->ActiveSelf());
    // A status type without an icon still works.
    hero().statusParent->Find("1003")->SetName("unused");
    hero().stateStyleItems.clear();
    hero().InitFind();
    hero().AddStatus({1003.0f, 5.0f}, 1.0f);
    EXPECT_FALSE(hero().GetStatusItem(RoleStatusType::SkillImmune));
    EXPECT_TRUE(hero().hasSkillImmune());
}

}  // namespace
}  // namespace lc::test
