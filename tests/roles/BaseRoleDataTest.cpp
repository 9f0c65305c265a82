#include "roles/BaseRoleData.h"

#include <gtest/gtest.h>

#include <climits>

#include "RoleTestSupport.h"
#include "roles/BaseEnemyData.h"

namespace lc {
namespace {

using engine::LogLevel;

class BaseRoleDataTest : public ::testing::Test {
  protected:
    void SetUp() override { test::FillAttributes(); }
};

TEST_F(BaseRoleDataTest, ThirteenNumbersMapToIdsWithHpTwice) {
    const std::vector<double> d{500, 20, 60, 10, 5, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::vector<int> i{500, 20, 60, 10, 5, 0, 0, 0, 0, 0, 0, 0, 1};
    for (const BaseRoleData& v :
         {BaseRoleData(std::span<const double>(d)), BaseRoleData(std::span<const int>(i)),
          BaseRoleData(std::string_view("500,20,60,10,5,0,0,0,0,0,0,0,1"))}) {
        EXPECT_EQ(v.HP, 500);
        EXPECT_EQ(v.HPMax, 500);
        EXPECT_EQ(v.atk, 20);
        EXPECT_EQ(v.atkSpeed, 60);
        EXPECT_EQ(v.def, 10);
        EXPECT_EQ(v.crit, 5);
        EXPECT_EQ(v.revive, 1);
        EXPECT_FALSE(v.attackTime.has_value());
    }
    BaseRoleData v(std::span<const double>{d});
    EXPECT_FLOAT_EQ(v.Attack_Interval(), 1.0f);
    EXPECT_DOUBLE_EQ(v.attackInterval, 1.0);
}

TEST_F(BaseRoleDataTest, EveryElementLandsOnItsOwnId) {
    std::vector<double> d(13);
    for (int k = 0; k < 13; ++k) d[k] = 100 + k;
    BaseEnemyData v{std::span<const double>(d)};
    EXPECT_EQ(v.Item(0), 100);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(v.Item(k + 1), 100 + k) << "element " << k;
    // The names and the ids address the same values.
    const double BaseRoleData::*fields[] = {
        &BaseRoleData::HP,          &BaseRoleData::HPMax,        &BaseRoleData::atk,
        &BaseRoleData::atkSpeed,    &BaseRoleData::def,          &BaseRoleData::crit,
        &BaseRoleData::dodge,       &BaseRoleData::reduceDamage, &BaseRoleData::addDamage,
        &BaseRoleData::suckBlood,   &BaseRoleData::reflect,      &BaseRoleData::hitStun,
        &BaseRoleData::hitStunTime, &BaseRoleData::revive};
    for (int id = 0; id < BaseRoleData::paramLength; ++id) {
        BaseRoleData w;
        w.SetItem(id, 7.5);
        EXPECT_EQ(w.*fields[id], 7.5) << "id " << id;
    }
}

TEST_F(BaseRoleDataTest, TextPiecesThatDoNotParseCountAsZero) {
    BaseRoleData v(std::string_view("300, abc,60,1e1,x5,0,0,0,0,0,0,0,2"));
    EXPECT_EQ(v.HPMax, 300);
    EXPECT_EQ(v.atk, 0);
    EXPECT_EQ(v.atkSpeed, 60);
    EXPECT_EQ(v.def, 10);
    EXPECT_EQ(v.crit, 0);
    EXPECT_EQ(v.revive, 2);
}

TEST_F(BaseRoleDataTest, EmptyTextGives404AndWarns) {
    test::LogCapture log;
    BaseRoleData v{std::string_view()};
    EXPECT_EQ(v.HP, 404);
    EXPECT_EQ(v.HPMax, 404);
    EXPECT_EQ(v.atk, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no data"));
}

TEST_F(BaseRoleDataTest, UnknownIdWarnsReadsZeroAndWritesNothing) {
    test::LogCapture log;
    BaseRoleData v(std::string_view("1,2,3,4,5,6,7,8,9,10,11,12,13"));
    const BaseRoleData before = v;
    EXPECT_EQ(v.Item(14), 0.0);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "unknown role attribute index: 14"));
    v.SetItem(-1, 99);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "unknown role attribute index: -1"));
    for (int id = 0; id < BaseRoleData::paramLength; ++id) EXPECT_EQ(v.Item(id), before.Item(id));
}

TEST_F(BaseRoleDataTest, ClearDataKeepsTimerAndInterval) {
    BaseRoleData v(std::string_view("100,10,120,1,1,1,1,1,1,1,1,1,1"));
    v.attackTime.emplace();
    v.Attack_Interval();
    v.ClearData();
    for (int id = 0; id < BaseRoleData::paramLength; ++id) EXPECT_EQ(v.Item(id), 0.0);
    EXPECT_TRUE(v.attackTime.has_value());
    EXPECT_DOUBLE_EQ(v.attackInterval, 0.5);
}

TEST_F(BaseRoleDataTest, ClampAllUsesTableBoundsInSinglePrecision) {
    // 16777217 is not a float: the bound becomes 16777216.
    test::FillAttributes({{1, {1, 5000}}, {2, {0, 1000}}, {4, {5, 16777217}}});
    BaseRoleData v;
    v.HPMax = 8000;
    v.HP = 9000;
    v.atk = 5000;
    v.def = 2e7;
    v.crit = 3e9;         // max 0: the bound is INT_MAX as a float, 2147483648
    v.dodge = 123456789;  // max 0 and inside: unchanged
    v.ClampAll();
    EXPECT_EQ(v.HPMax, 5000);
    EXPECT_EQ(v.HP, 5000);
    EXPECT_EQ(v.atk, 1000);
    EXPECT_EQ(v.def, 16777216.0);
    EXPECT_EQ(v.crit, static_cast<double>(static_cast<float>(INT_MAX)));
    EXPECT_EQ(v.crit, 2147483648.0);
    EXPECT_EQ(v.dodge, 123456789);

    BaseRoleData low;
    low.HPMax = 0;  // raised to min 1
    low.HP = -50;   // no lower clamp on HP
    low.def = 2;    // raised to min 5
    low.ClampAll();
    EXPECT_EQ(low.HPMax, 1);
    EXPECT_EQ(low.HP, -50);
    EXPECT_EQ(low.def, 5);
}

TEST_F(BaseRoleDataTest, ShortArraysAndMissingLimitsAreReportedNotGuessed) {
    test::LogCapture log;
    const std::vector<double> shortArray{50, 7, 30};
    BaseRoleData v{std::span<const double>(shortArray)};
    EXPECT_EQ(v.HPMax, 50);
    EXPECT_EQ(v.atk, 7);
    EXPECT_EQ(v.atkSpeed, 30);
    EXPECT_EQ(v.revive, 0);
    EXPECT_FALSE(log.lines.empty());
    // Without its Attribute record an id stays as it is, with an error line.
    ConfigManager::Attributes.Clear();
    log.lines.clear();
    v.atk = -5;
    v.ClampAll();
    EXPECT_EQ(v.atk, -5);
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front().first, LogLevel::Error);
}

TEST_F(BaseRoleDataTest, ClampHpOnlyLowersHp) {
    BaseRoleData v;
    v.HPMax = 50;
    v.HP = 70;
    v.ClampHp();
    EXPECT_EQ(v.HP, 50);
    v.HP = 20;
    v.ClampHp();
    EXPECT_EQ(v.HP, 20);
}

struct CritCase {
    double crit;
    double atk;
    double damageX;
    float r;
    bool isCrit;
    double baseAtk;
    double critAtk;
};

TEST_F(BaseRoleDataTest, CriticalRollTable) {
    const CritCase cases[] = {
        {250, 40, 0, 0.999f, true, 40, 140},  // above 100 always crits, multiplier 3.5
        {250, 40, 0, 1.0f, true, 40, 140},
        {100, 40, 0, 0.999f, true, 40, 80},  // multiplier 2
        {100, 40, 0, 1.0f, false, 40, 0},    // r exactly 1: 100 > 100 fails
        {0, 40, 0, 0.0f, false, 40, 0},      // 0 never crits
        {5, 40, 0, 0.04f, true, 40, 80},
        {5, 40, 0, 0.05f, false, 40, 0},   // strictly greater
        {50, 40, 12, 0.1f, true, 12, 24},  // a positive amount is rolled on itself
        {50, 40, -3, 0.1f, true, 40, 80},  // a negative one falls back to atk
        // Threshold in single precision: 0.3f * 100 rounds to 30.0000019, above this crit.
        {30.0000015, 40, 0, 0.3f, false, 40, 0},
    };
    for (const CritCase& c : cases) {
        BaseRoleData v;
        v.crit = c.crit;
        v.atk = c.atk;
        const CritResult r = v.GetCritResultWith(c.damageX, c.r);
        EXPECT_EQ(r.isCrit, c.isCrit) << "crit " << c.crit << " r " << c.r;
        EXPECT_DOUBLE_EQ(r.baseAtk, c.baseAtk) << "crit " << c.crit;
        EXPECT_DOUBLE_EQ(r.critAtk, c.critAtk) << "crit " << c.crit;
    }
}

TEST_F(BaseRoleDataTest, DodgeAndStunThresholdsInSinglePrecision) {
    struct Case {
        double dodge;
        float r;
        bool dodged;
    };
    const Case dodges[] = {
        {0, 0.9999f, false},
        {0, 1.0f, true},
        {100, 0.5f, true},
        {100, 0.4999f, false},
        {300, 0.25f, true},
        {300, 0.2499f, false},
        // 1/(0.1f + 1) in floats is 0.90909088, below the exact 0.90909091.
        {10, 0.90909087657928467f, true},
    };
    for (const Case& c : dodges) {
        BaseRoleData v;
        v.dodge = c.dodge;
        EXPECT_EQ(v.IsDodgeWith(c.r), c.dodged) << "dodge " << c.dodge << " r " << c.r;
    }
    struct StunCase {
        double hitStun;
        float r;
        bool stunned;
    };
    const StunCase stuns[] = {
        {0, 0.0f, false},
        {50, 0.49f, true},
        {50, 0.5f, false},
        {100, 0.9999f, true},
        // 3 / 100 in floats is 0.029999999; a draw of 0.03f is not below it.
        {3, 0.03f, false},
    };
    for (const StunCase& c : stuns) {
        BaseRoleData v;
        v.hitStun = c.hitStun;
        EXPECT_EQ(v.IsHitStunWith(c.r), c.stunned) << "hitStun " << c.hitStun << " r " << c.r;
    }
}

TEST_F(BaseRoleDataTest, DodgeRateOverManySeededDraws) {
    engine::RandomService::Instance().Seed(20240601);
    BaseRoleData v;
    v.dodge = 300;
    int dodged = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) dodged += v.IsDodge() ? 1 : 0;
    EXPECT_NEAR(dodged / static_cast<double>(n), 0.75, 0.015);
    v.dodge = 100;
    dodged = 0;
    for (int i = 0; i < n; ++i) dodged += v.IsDodge() ? 1 : 0;
    EXPECT_NEAR(dodged / static_cast<double>(n), 0.5, 0.015);
}

TEST_F(BaseRoleDataTest, DamageFormulas) {
    BaseRoleData receiver;
    receiver.def = 100;
    receiver.reduceDamage = 30;
    EXPECT_DOUBLE_EQ(receiver.Def_Damage(50), 25);
    EXPECT_DOUBLE_EQ(receiver.Get_LastDamage(25, 0), 1);  // never below 1
    EXPECT_DOUBLE_EQ(receiver.Get_LastDamage(25, 10), 5);
    receiver.reduceDamage = 0;
    EXPECT_DOUBLE_EQ(receiver.Get_LastDamage(25, 10), 35);
    EXPECT_DOUBLE_EQ(BaseRoleData::Get_suckBloodValue(200, 15, 3), 33);
    EXPECT_DOUBLE_EQ(BaseRoleData::Get_suckBloodValue(80, 0, 0), 0);
}

TEST_F(BaseRoleDataTest, ReflectUsesTheSinglePrecisionHundredth) {
    BaseRoleData v;
    v.reflect = 10;
    // 10 x 0.009999999776482582 x 100, not 10.
    EXPECT_DOUBLE_EQ(v.Get_ReflectValue(100), 9.999999776482582);
    EXPECT_NE(v.Get_ReflectValue(100), 10.0);
    v.reflect = 0;
    EXPECT_EQ(v.Get_ReflectValue(100), 0.0);
}

TEST_F(BaseRoleDataTest, CriticalRollDrawsFirstEvenForAFixedAmount) {
    engine::RandomService::Instance().Seed(7);
    BaseRoleData v;
    v.crit = 50;
    v.atk = 10;
    v.GetCritResult(5);
    const float next = engine::RandomService::Instance().Value01();
    engine::RandomService::Instance().Seed(7);
    engine::RandomService::Instance().Value01();
    EXPECT_EQ(engine::RandomService::Instance().Value01(), next);
}

}  // namespace
}  // namespace lc
