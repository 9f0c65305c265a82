// Log domains with their own levels: a line below its domain's level is not written, and the
// LC_LOG macros do not even build it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace lc::engine {
namespace {

// Collects what the log writes, with its level, through a sink that replaces the normal output for
// the length of a test.
class LogDomainsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel l, const std::string& m) { lines.emplace_back(l, m); });
    }
    void TearDown() override {
        // The sink captures this fixture and the log's state is static, so both must be reset
        // here; otherwise later tests would write into a destroyed object or inherit changed
        // levels.
        Log::SetSink(nullptr);
        Log::ResetLevels();
    }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(LogDomainsTest, EachDomainWritesFromItsOwnLevel) {
    LC_LOG_DEBUG(Battle, "hidden: debug is off by default");
    LC_LOG_INFO(Battle, "fight");
    // An empty string means that the setting was accepted; otherwise the result is the error text.
    ASSERT_EQ(Log::ApplySetting("battle=debug"), "");
    ASSERT_EQ(Log::ApplySetting("save=error"), "");
    LC_LOG_DEBUG(Battle, "skill line");
    LC_LOG_DEBUG(Config, "hidden: config stays at info");
    LC_LOG_WARNING(Save, "hidden: save shows errors only");
    LC_LOG_ERROR(Save, "save failed");
    Log::Info("general info");
    // Of the seven calls above, three fall below their domain's level. Battle's change to debug
    // leaves Config at info, and the order of the lines counts too.
    const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Info, "fight"},
                                                                    {LogLevel::Debug, "skill line"},
                                                                    {LogLevel::Error, "save failed"},
                                                                    {LogLevel::Info, "general info"}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Log::Level(LogDomain::Battle), LogLevel::Debug);
    Log::ResetLevels();
    EXPECT_EQ(Log::Level(LogDomain::Battle), LogLevel::Info);
}

TEST_F(LogDomainsTest, AMessageBelowTheLevelIsNotBuilt) {
    int built = 0;
    // The counter goes up only if the macro evaluates its argument, which shows whether the text
    // was built at all.
    const auto message = [&built] {
        ++built;
        return std::string("costly text");
    };
    LC_LOG_DEBUG(Battle, message());
    EXPECT_EQ(built, 0);
    Log::SetLevel(LogDomain::Battle, LogLevel::Debug);
    LC_LOG_DEBUG(Battle, message());
    EXPECT_EQ(built, 1);
    Log::SetLevel(LogDomain::Battle, LogLevel::Error);
    LC_LOG_INFO(Battle, message());
    LC_LOG_WARNING(Battle, message());
    // Info and warning both lie below error, so neither call evaluates its argument and the count
    // stays at the one debug line.
    EXPECT_EQ(built, 1);
    ASSERT_EQ(lines.size(), 1u);
}

TEST_F(LogDomainsTest, SettingsNameADomainAndALevel) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"battle", "is not DOMAIN=LEVEL"},
        {"combat=debug",
         "is not DOMAIN=LEVEL (domains: general, battle, config, save, ads, ui, audio, compliance)"},
        {"battle=verbose", "'verbose' is not a log level (debug, info, warning, error)"},
        {"battle=", "is not a log level"},
    };
    // The errors are matched as parts of the message, so the text around them may change freely.
    for (const auto& [setting, error] : bad) {
        const std::string got = Log::ApplySetting(setting);
        EXPECT_NE(got.find(error), std::string::npos) << setting << ": " << got;
    }
    EXPECT_EQ(Log::Level(LogDomain::Battle), LogLevel::Info) << "a refused setting changes nothing";
    // Each of these names must lead back to the domain it came from.
    for (LogDomain d : {LogDomain::General, LogDomain::Ads, LogDomain::Ui, LogDomain::Compliance})
        EXPECT_EQ(Log::DomainNamed(Log::Name(d)), d);
}

}  // namespace
}  // namespace lc::engine
