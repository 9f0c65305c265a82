#include "engine/platform/RandomService.h"

#include <gtest/gtest.h>

#include <set>

using lc::engine::RandomService;

TEST(RandomService, SameSeedSameSequence) {
    RandomService a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.Value01(), b.Value01());
    }
}

TEST(RandomService, IntRangeExcludesMaxAndCoversAll) {
    RandomService r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(RandomService, EmptyIntRangeGivesMin) {
    RandomService r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomService, FloatDrawsStayInClosedRange) {
    RandomService r(3);
    for (int i = 0; i < 5000; ++i) {
        const float u = r.Value01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        const float f = r.Range(2.5f, 4.0f);
        ASSERT_GE(f, 2.5f);
        ASSERT_LE(f, 4.0f);
    }
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomService, ThreadInstanceOverridesGlobal) {
    RandomService mine(9), twin(9);
    RandomService::SetThreadInstance(&mine);
    EXPECT_EQ(&RandomService::Instance(), &mine);
    EXPECT_EQ(RandomService::Instance().Range(0, 1 << 30), twin.Range(0, 1 << 30));
    RandomService::SetThreadInstance(nullptr);
    EXPECT_NE(&RandomService::Instance(), &mine);
}
