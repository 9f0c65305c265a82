#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/MathfHelp.h"
#include "core/MobileLog.h"
#include "core/RandomHelp.h"
#include "core/Singleton.h"

using namespace lc;

TEST(RandomHelp, PicksEveryElementAndEmptyGivesDefault) {
    engine::RandomService::Instance().Seed(11);
    const std::vector<int> ids{4, 8, 15};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[RandomHelp::RandomItem(ids)];
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [id, n] : seen) EXPECT_GT(n, 50) << id;
    EXPECT_EQ(RandomHelp::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(RandomHelp::RandomItem(std::span<const int>{}), 0);
    EXPECT_EQ(RandomHelp::RandomItemOrNull(std::vector<std::string>{}), nullptr);
    const std::vector<std::string> one{"only"};
    EXPECT_EQ(*RandomHelp::RandomItemOrNull(one), "only");
}

TEST(MathfHelp, Clamp) {
    EXPECT_DOUBLE_EQ(MathfHelp::Clamp(-1.0, 0.0f, 1.0f), 0.0);
    EXPECT_DOUBLE_EQ(MathfHelp::Clamp(2.0, 0.0f, 1.0f), 1.0);
    EXPECT_DOUBLE_EQ(MathfHelp::Clamp(0.123456789, 0.0f, 1.0f), 0.123456789);  // keeps double precision
}

TEST(MobileLog, PrefixLevelAndFormatting) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log::SetSink([&](engine::LogLevel l, const std::string& m) { lines.emplace_back(l, m); });
    MobileLog::Log("hero {0} level {1}", 3, 2.5);
    MobileLog::Warn("flag={0}", true);
    MobileLog::Error("{{raw}} {1} {0} {5}", "a", "b");
    MobileLog::Log("ecpm={0} total={1} rate={2}", 12.345678, 1234567.0, 2233.4f);
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              std::make_pair(engine::LogLevel::Info, std::string("<Vanta Log> - hero 3 level 2.5")));
    EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Warning, std::string("<Vanta Log> - flag=True")));
    EXPECT_EQ(lines[2], std::make_pair(engine::LogLevel::Error, std::string("<Vanta Log> - {raw} b a {5}")));
    // Numbers print in full, as their shortest round-trip text.
    EXPECT_EQ(lines[3].second, "<Vanta Log> - ecpm=12.345678 total=1234567 rate=2233.4");
}

namespace {
struct Counter : Singleton<Counter> {
    int inits = 0;
    int value = 0;
    void OnInit() override {
        ++inits;
        value = 42;
    }
};
}  // namespace

TEST(Singleton, CreatesOnceAndRunsTheHookOnTheFullObject) {
    Counter::ResetInstance();
    EXPECT_FALSE(Counter::HasInstance());
    Counter& c = Counter::Instance();
    EXPECT_EQ(&c, &Counter::Instance());
    EXPECT_EQ(c.inits, 1);
    EXPECT_EQ(c.value, 42);
    Counter::ResetInstance();
    EXPECT_EQ(Counter::Instance().inits, 1);  // a fresh one
}
