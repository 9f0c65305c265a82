#include "engine/platform/RandomService.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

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

// The first draws of one seed, worked out by hand from the engine's defined sequence and the
// bounded draw (a Python model of both, not this code). They hold under every standard library,
// so a seed plays the same fight on the desktop and in the browser.
TEST(RandomService, FirstDrawsOfASeedArePinned) {
    struct Case {
        const char* what;
        std::vector<long long> expected;
        long long (*draw)(RandomService&);
    };
    const std::vector<Case> cases = {
        {"Range(0, 1000)",
         {226, 95, 840, 40, 580, 400},
         [](RandomService& r) -> long long { return r.Range(0, 1000); }},
        {"Range(-5, 5)",
         {-3, -5, 3, -5, 0, -1, -3, -2},
         [](RandomService& r) -> long long { return r.Range(-5, 5); }},
        {"Range(INT_MIN, INT_MAX)",
         {-1174904087, -1736890726, 1460868895},
         [](RandomService& r) -> long long { return r.Range(INT_MIN, INT_MAX); }},
        {"Value01 in steps of 2^-24",
         {3799139, 1603878, 14095127, 680778},
         [](RandomService& r) -> long long { return static_cast<long long>(r.Value01() * 16777216.0); }},
    };
    for (const auto& c : cases) {
        RandomService r(20270103);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(c.draw(r), c.expected[i]) << c.what << " draw " << i;
        }
    }
    RandomService r(20270103);
    EXPECT_EQ(r.Range(2.5f, 4.0f), 0x1.6b7a4ap+1f);
}

// 2^32 is not a multiple of 3 * 2^30: a plain multiply-and-shift gives every third value twice
// the chance of the others, which the rejection of low products removes.
TEST(RandomService, BoundedDrawHasNoBias) {
    RandomService r(11);
    constexpr int kDraws = 30000;
    int multiplesOfThree = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint32_t v = r.Below(3u << 30);
        ASSERT_LT(v, 3u << 30);
        if (v % 3 == 0) ++multiplesOfThree;
    }
    EXPECT_NEAR(static_cast<double>(multiplesOfThree) / kDraws, 1.0 / 3.0, 0.02);
    EXPECT_EQ(r.Below(0), 0u);
    EXPECT_EQ(r.Below(1), 0u);
}
