#include "battle/combat/BattleSkillDatas.h"

#include <gtest/gtest.h>

#include "../map/MapTestWorld.h"
#include "battle/combat/SkillConditionIdType.h"

namespace lc {
namespace {

class SkillBookTest : public test::MapTestWorld {
  protected:
    void SetUp() override {
        MapTestWorld::SetUp();  // SkillLv 1..5 with effect rates 1, 1.5, 2, 2.5, 3
        AddSkill(5, 101, {2, 0, 0.1f});
        AddSkill(6, 101, {0, 1, 30});
        AddSkill(7, 4, {13, 1, 1});
        AddSkill(8, 1, {2, 1, 4});
        AddSkill(9, 104, {});
    }
    void TearDown() override {
        BattleSkillDatas::InstHeroSkill.reset();
        MapTestWorld::TearDown();
    }
    static void AddSkill(int id, int condition, std::vector<float> effect) {
        Configs::Skill s;
        s.skillId = id;
        s.condition = std::vector<float>{static_cast<float>(condition), 0, 0};
        if (!effect.empty()) s.effect = std::move(effect);
        ConfigManager::Skills.Add(id, s);
    }
    static std::vector<int> Ids(const std::optional<BattleSkillDatas::SkillList>& list) {
        std::vector<int> ids;
        if (list)
            for (const auto& s : *list) ids.push_back(s->skill_ID);
        return ids;
    }
    BattleSkillDatas book;
};

TEST_F(SkillBookTest, AnOwnedSkillKeepsItsLevel) {
    ASSERT_TRUE(book.AddLevelsSkill(5, 3, false));
    book.AddLevelsSkill(5, 1, false);
    auto skill = book.GetSkillsBysKillId(5);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->skill_Lv, 3);
    EXPECT_EQ(skill->configSkillLv->skillLv, 3);
    EXPECT_EQ(book.GetSkillsByConditionId(101)->front(), skill);  // one object in both maps
}

TEST_F(SkillBookTest, LevelRulesAgainstTheRunCap) {
    book.AddLevelsSkill(5, 0, true);  // new in the skill choice: level 0 raised to 1
    EXPECT_EQ(book.GetSkillsBysKillId(5)->skill_Lv, 1);
    for (int i = 0; i < 10; ++i) book.AddLevelsSkill(5, 0, true);
    EXPECT_EQ(book.GetSkillsBysKillId(5)->skill_Lv, 5);  // skillMaxLv of the run
    book.AddLevelsSkill(6, 0, false);
    EXPECT_EQ(book.GetSkillsBysKillId(6)->skill_Lv, 0);  // owned but not usable
    EXPECT_FALSE(book.GetSkillsBysKillId(6)->configSkillLv);
    EXPECT_EQ(book.GetSkillsBysKillId(6)->skillEffectLastValue, 0.0f);
    run->skillMaxLv = 2;
    book.AddLevelsSkill(8, 2, true);
    EXPECT_EQ(book.GetSkillsBysKillId(8)->skill_Lv, 2);
}

TEST_F(SkillBookTest, DerivedFieldsFromEffectAndLevel) {
    book.AddLevelsSkill(5, 1, true);  // level 2: rate 1.5
    auto s = book.GetSkillsBysKillId(5);
    EXPECT_EQ(s->changeParamType, 2);
    EXPECT_TRUE(s->isEffectRate);
    EXPECT_FLOAT_EQ(s->skillEffectLastValue, 0.15f);
    book.AddLevelsSkill(6, 3, false);  // level 3: rate 2
    auto heal = book.GetSkillsBysKillId(6);
    EXPECT_EQ(heal->changeParamType, 0);
    EXPECT_FALSE(heal->isEffectRate);
    EXPECT_FLOAT_EQ(heal->skillEffectLastValue, 60.0f);
    book.AddLevelsSkill(9, 1, false);  // no effect array
    EXPECT_EQ(book.GetSkillsBysKillId(9)->changeParamType, -1);
    EXPECT_EQ(book.GetSkillsBysKillId(9)->skillEffectLastValue, 0.0f);
    // A level inside the cap without a SkillLv record.
    ConfigManager::SkillLvs.Clear();
    Configs::SkillLv one{1, 1.0f, 1.0f};
    ConfigManager::SkillLvs.Add(1, one);
    book.AddLevelsSkill(6, 0, true);
    EXPECT_EQ(heal->skill_Lv, 4);
    EXPECT_FALSE(heal->configSkillLv);
    EXPECT_EQ(heal->skillEffectLastValue, 0.0f);
}

TEST_F(SkillBookTest, GroupsByConditionInInsertionOrder) {
    EXPECT_FALSE(book.AddLevelsSkill(404, 1, true));
    EXPECT_FALSE(book.GetSkillsBysKillId(404));
    for (int id : {8, 6, 7, 5, 9}) book.AddLevelsSkill(id, 1, false);
    EXPECT_EQ(Ids(book.GetSkillsByConditionId(101)), (std::vector<int>{6, 5}));
    EXPECT_EQ(Ids(book.GetSkillsByConditionId(static_cast<int>(SkillConditionIdType::T_1))),
              (std::vector<int>{8}));
    EXPECT_EQ(Ids(book.GetReviveEffectSkills()), (std::vector<int>{7}));
    EXPECT_FALSE(book.GetSkillsByConditionId(102).has_value());  // nobody owns it: none, not empty
    std::vector<int> all;
    for (const auto& s : book.AllSkills()) all.push_back(s->skill_ID);
    EXPECT_EQ(all, (std::vector<int>{8, 6, 7, 5, 9}));
    // The returned list is a copy.
    auto list = book.GetSkillsByConditionId(101);
    list->clear();
    EXPECT_EQ(book.GetSkillsByConditionId(101)->size(), 2u);
    // An emptied group also reads as none.
    book.dicLevelSkills[104].clear();
    EXPECT_FALSE(book.GetSkillsByConditionId(104).has_value());
    book.ClearAllData();
    EXPECT_FALSE(book.GetSkillsByConditionId(101).has_value());
    EXPECT_FALSE(book.GetSkillsBysKillId(5));
}

TEST_F(SkillBookTest, CreateNewDataReplacesTheHerosBook) {
    auto first = BattleSkillDatas::CreateNewData();
    first->AddLevelsSkill(5, 1, false);
    auto second = BattleSkillDatas::CreateNewData();
    EXPECT_EQ(BattleSkillDatas::InstHeroSkill, second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->AllSkills().empty());
}

TEST_F(SkillBookTest, ConditionValues) {
    const std::pair<SkillConditionIdType, int> values[] = {
        {SkillConditionIdType::T_1, 1},     {SkillConditionIdType::T_4, 4},
        {SkillConditionIdType::T_5, 5},     {SkillConditionIdType::T_100, 100},
        {SkillConditionIdType::T_101, 101}, {SkillConditionIdType::T_106, 106}};
    for (auto [type, value] : values) EXPECT_EQ(static_cast<int>(type), value);
}

}  // namespace
}  // namespace lc
