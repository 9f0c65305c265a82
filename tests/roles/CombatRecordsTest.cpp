#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "roles/AttackTime.h"
#include "roles/BuffDatas.h"
#include "roles/DebuffDatas.h"
#include "roles/RoleStatusDatas.h"
#include "roles/StatusNames.h"

namespace lc {
namespace {

TEST(AttackTimeTest, FreshTimerAllowsAtOnceAndResetCountsDown) {
    AttackTime t;
    t.atkIntervalTime = 1.0f;
    t.atkCD = 5.0f;
    EXPECT_TRUE(t.UpdateAtkCD(0.1f));
    EXPECT_EQ(t.atkCD, 5.0f);  // already allowed: nothing changes
    t.atkStart = true;
    t.Reset();
    EXPECT_FALSE(t.isCanAtk);
    EXPECT_FALSE(t.atkStart);
    EXPECT_EQ(t.atkCD, 1.0f);
    EXPECT_FALSE(t.UpdateAtkCD(0.5f));
    EXPECT_FALSE(t.isCanAtk);
    EXPECT_TRUE(t.UpdateAtkCD(0.5f));  // exactly 0 counts
    EXPECT_TRUE(t.isCanAtk);
}

TEST(AttackTimeTest, TheStepPastTheDueMomentCountsTowardTheNextInterval) {
    // Steps (exact in binary) that do not all divide the interval: a fighter attacks once a second
    // whatever the step, instead of rounding each interval up to whole steps (1.125 s at 0.375,
    // 1.25 s at 0.625), so a coarse step, a high game speed, attacks as often as a fine one.
    for (const float step : {1.0f / 64.0f, 0.375f, 0.625f}) {
        SCOPED_TRACE(step);
        AttackTime t;
        t.atkIntervalTime = 1.0f;
        int attacks = 0;
        for (float time = 0.0f; time < 30.0f; time += step) {
            if (!t.UpdateAtkCD(step)) continue;
            ++attacks;  // at 0 s, 1 s, ... 29 s
            t.Reset();
        }
        EXPECT_EQ(attacks, 30);
    }
    AttackTime t;
    t.atkIntervalTime = 1.0f;
    t.Reset();
    EXPECT_FALSE(t.UpdateAtkCD(0.75f));
    EXPECT_TRUE(t.UpdateAtkCD(0.5f));  // ran out a quarter of a second into the step
    t.Reset();
    EXPECT_EQ(t.atkCD, 0.75f);
}

TEST(RoleStatusDatasTest, SameTypeEntriesRunIndependently) {
    RoleStatusDatas s;
    s.AddStatus(RoleStatusType::Stuned, 1.0f);
    s.UpdateTime(0.5f);
    s.AddStatus(RoleStatusType::Stuned, 3.0f);
    ASSERT_EQ(s.roleStatusDatas.size(), 2u);
    s.UpdateTime(0.5f);  // the first runs out
    EXPECT_EQ(s.roleStatusDatas.size(), 1u);
    EXPECT_TRUE(s.HasStatus(RoleStatusType::Stuned));
    s.UpdateTime(2.4f);
    EXPECT_TRUE(s.HasStatus(RoleStatusType::Stuned));
    s.UpdateTime(0.2f);
    EXPECT_FALSE(s.HasStatus(RoleStatusType::Stuned));
    EXPECT_TRUE(s.roleStatusDatas.empty());
}

TEST(RoleStatusDatasTest, CallbacksAndSimultaneousEnds) {
    RoleStatusDatas s;
    std::vector<RoleStatusType> added, ended;
    s.onAddStatus = [&](const std::shared_ptr<RoleStatusData>& d) {
        EXPECT_EQ(d->cd, d->cdMax);
        added.push_back(d->statusType);
    };
    s.onEndStatus = [&](const std::shared_ptr<RoleStatusData>& d) { ended.push_back(d->statusType); };
    s.AddStatus(RoleStatusType::NoHurt, 1.0f);
    s.AddStatus(RoleStatusType::CannotUseSkill, 5.0f);
    s.AddStatus(RoleStatusType::Invincibility, 0.8f);
    EXPECT_EQ(added, (std::vector<RoleStatusType>{RoleStatusType::NoHurt, RoleStatusType::CannotUseSkill,
                                                  RoleStatusType::Invincibility}));
    EXPECT_FALSE(s.HasStatus(RoleStatusType::SkillImmune));
    s.UpdateTime(1.0f);  // two run out in the same step, reported in order
    EXPECT_EQ(ended, (std::vector<RoleStatusType>{RoleStatusType::NoHurt, RoleStatusType::Invincibility}));
    ASSERT_EQ(s.roleStatusDatas.size(), 1u);
    EXPECT_EQ(s.roleStatusDatas[0]->statusType, RoleStatusType::CannotUseSkill);
    EXPECT_FLOAT_EQ(s.roleStatusDatas[0]->cd, 4.0f);
}

TEST(BuffListsTest, RemovalIsByIdentity) {
    BuffDatas buffs;
    auto a = buffs.Add(std::make_shared<BuffData>(BuffData{7, 2, 0.0f, 0.5}));
    auto b = buffs.Add(std::make_shared<BuffData>(*a));  // equal content, another record
    BuffData outsider = *a;
    EXPECT_FALSE(buffs.Remove(&outsider));
    EXPECT_TRUE(buffs.Remove(b.get()));
    ASSERT_EQ(buffs.buffs.size(), 1u);
    EXPECT_EQ(buffs.buffs[0], a);

    DebuffDatas debuffs;
    auto d1 = debuffs.Add(std::make_shared<DebuffData>(DebuffData{9, 4, 1.0f, -5}));
    auto d2 = debuffs.Add(std::make_shared<DebuffData>(*d1));
    EXPECT_TRUE(debuffs.Remove(d1.get()));
    EXPECT_FALSE(debuffs.Remove(d1.get()));
    ASSERT_EQ(debuffs.debuffs.size(), 1u);
    EXPECT_EQ(debuffs.debuffs[0], d2);
    EXPECT_TRUE(d2->IsFlat());
    EXPECT_FALSE(a->IsFlat());
}

TEST(StatusNamesTest, DisplayNamesComeFromTheLanguageTable) {
    struct Case {
        std::string_view key;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {StatusNames::Get(RoleStatusType::Stuned), "昏迷", "Stunned"},
        {StatusNames::Get(RoleStatusType::CannotUseSkill), "沉默", "Silenced"},
        {StatusNames::Get(RoleStatusType::SkillImmune), "技能免疫", "Skill Immune"},
        {StatusNames::Get(RoleStatusType::NoHurt), "免伤", "No Damage"},
        {StatusNames::Get(RoleStatusType::Invincibility), "无敌", "Invincible"},
        {StatusNames::dodge, "闪避", "Dodge"},
    };
    LocalizationManager& texts = LocalizationManager::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(texts.GetText(std::string(c.key), LocalizationLanguage::ChineseSimplified), c.chinese)
            << c.key;
        EXPECT_EQ(texts.GetText(std::string(c.key), LocalizationLanguage::English), c.english) << c.key;
    }
    EXPECT_EQ(StatusNames::Text(StatusNames::Get(static_cast<RoleStatusType>(0))), "");
    EXPECT_EQ(static_cast<int>(RoleStatusType::Stuned), 1001);
    EXPECT_EQ(static_cast<int>(RoleStatusType::Invincibility), 1005);
}

}  // namespace
}  // namespace lc
