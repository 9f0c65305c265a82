#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace lc::app {
namespace {

struct Case {
    std::vector<std::string> args;
    std::string error;  // substring of the expected error; "" = parses
};

TEST(CommandLine, AcceptsAndRejectsLines) {
    const std::vector<Case> cases = {
        {{}, ""},
        {{"--headless", "--frames", "10"}, ""},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "0.02x"}, "--dt"},
        {{"--seed", "abc"}, "--seed"},
        {{"--signin", "admin"}, "--signin"},
        {{"--signin", "guest"}, ""},
        {{"--script"}, "needs a value"},
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"config-dump", "Hero", "--config-dir", "/tmp/c"}, ""},
        {{"--screen", "1080x2340"}, ""},
        {{"--screen", "1080"}, "--screen"},
        {{"--screen", "0x10"}, "--screen"},
        {{"--screen", "10x99999"}, "--screen"},
        {{"simulate", "--runs", "5", "--hero", "1", "--map", "2", "--jobs", "4"}, ""},
        // Stray words, empty paths and steps that would stall or skip the game.
        {{"confg-check"}, "unknown command 'confg-check'"},
        {{"profile-dump", "x"}, "profile-dump: unexpected argument 'x'"},
        {{"config-dump", "Hero", "Map"}, "unexpected argument 'Map'"},
        {{"--headless", "stray", "--frames", "2"}, "unknown command 'stray'"},
        {{"--data-dir", ""}, "--data-dir needs a non-empty path"},
        {{"--script", ""}, "--script needs a non-empty path"},
        {{"simulate", "--out", ""}, "--out needs a non-empty path"},
        {{"--dt", "0.1"}, ""},
        {{"--dt", "0.2"}, "from 0.0001 to 0.1"},
        {{"--dt", "1e-9"}, "from 0.0001 to 0.1"},
        {{"--dt", "0.00009"}, "--dt"},
        {{"--dt", "0.0001"}, ""},
        {{"--dt", "inf"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "1e308"}, "--dt"},
        {{"--dt", "-0.01"}, "--dt"},
        {{"--seed", "-5"}, "--seed needs a whole number from 0"},
        {{"--log", "battle=debug", "--log", "save=error", "--headless", "--frames", "1"}, ""},
        {{"simulate", "--runs", "1", "--hero", "1", "--map", "1", "--log", "battle=debug"}, ""},
        {{"--log", "battle"}, "--log needs DOMAIN=LEVEL (domains: general, battle"},
        {{"--log", "fight=debug"}, "--log needs DOMAIN=LEVEL"},
        {{"--log", "battle=loud"}, "levels: debug, info, warning, error"},
        // An option the chosen way of running does not read is refused rather than ignored.
        {{"simulate", "--campaign", "--runs", "2", "--hero", "2"},
         "--hero is not an option of simulate --campaign"},
        {{"simulate", "--campaign", "--runs", "2", "--map", "3"},
         "--map is not an option of simulate --campaign"},
        {{"simulate", "--runs", "2", "--hero", "1", "--map", "1", "--players", "3"},
         "--players is not an option of simulate"},
        {{"simulate", "--soak", "--runs", "2", "--level", "4"},
         "--level is not an option of simulate --soak"},
        {{"simulate", "--balance", "--out", "x.csv"}, "--out is not an option of simulate --balance"},
        {{"simulate", "--campaign", "--soak", "--runs", "2"}, "not two"},
        {{"simulate", "--soak", "--runs", "2", "--shard", "1/2"},
         "--shard is not an option of simulate --soak"},
        {{"simulate", "--merge", "a.csv", "--runs", "2"}, "--runs is not an option of simulate --merge"},
        {{"simulate", "--runs", "2", "--hero", "1", "--map", "1", "b.csv"}, "unexpected argument 'b.csv'"},
        {{"simulate", "--balance", "--report", ""}, "--report needs a non-empty path"},
        {{"simulate", "--merge", "a.csv", "b.csv", "--out", "m.csv"}, ""},
        {{"simulate", "--campaign", "--runs", "2", "--shard", "2/3", "--out", "s2.csv"}, ""},
        {{"config-check", "--runs", "3"}, "--runs is not an option of config-check"},
        {{"--headless", "--frames", "2", "--hero", "2"}, "--hero is not an option of playing"},
        {{"profile-dump", "--campaign"}, "--campaign is an option of simulate"},
        {{"simulate", "--campaign", "--runs", "2", "--policy", "none", "--players", "2", "--runs-per-day",
          "3", "--layers", "9", "--jobs", "2", "--out", "c.csv"},
         ""},
        {{"simulate", "--soak", "--runs", "2", "--jobs", "2", "--out", "s.csv"}, ""},
        {{"simulate", "--balance", "--players", "2", "--runs", "9", "--maps", "2", "--jobs", "2"}, ""},
        {{"simulate", "--runs", "2", "--hero", "1", "--map", "1", "--level", "3", "--layers", "4", "--out",
          "r.csv"},
         ""},
    };
    for (const auto& c : cases) {
        CommandLine cl = CommandLine::Parse(c.args);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        if (c.error.empty()) {
            EXPECT_EQ(cl.error, "") << line;
        } else {
            EXPECT_NE(cl.error.find(c.error), std::string::npos) << line << " -> " << cl.error;
        }
    }
}

TEST(CommandLine, HelpAndVersionAreFlags) {
    for (const char* flag : {"--help", "-h"}) {
        CommandLine cl = CommandLine::Parse({flag});
        EXPECT_TRUE(cl.help) << flag;
        EXPECT_EQ(cl.error, "") << flag;
    }
    CommandLine v = CommandLine::Parse({"--version"});
    EXPECT_TRUE(v.version);
    EXPECT_FALSE(v.help);
    EXPECT_NE(Usage().find("--version"), std::string::npos);
}

TEST(CommandLine, KeepsTheValues) {
    CommandLine cl = CommandLine::Parse({"--headless", "--frames", "3", "--dt", "0.05", "--seed", "42",
                                         "--data-dir", "/tmp/d", "--settings", "s.json", "--script", "a.txt",
                                         "--screenshot", "out.png", "--signin", "none"});
    ASSERT_EQ(cl.error, "");
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 3);
    EXPECT_DOUBLE_EQ(cl.dt, 0.05);
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.settingsFile, "s.json");
    EXPECT_EQ(cl.scriptFile, "a.txt");
    EXPECT_EQ(cl.screenshotFile, "out.png");
    EXPECT_EQ(cl.signin, "none");
    EXPECT_EQ(cl.subcommand, "");
    EXPECT_FALSE(cl.screenWidth.has_value());
    CommandLine sized = CommandLine::Parse({"--screen", "1080x2340"});
    EXPECT_EQ(sized.screenWidth, 1080);
    EXPECT_EQ(sized.screenHeight, 2340);
}

TEST(CommandLine, DefaultsAndSubcommands) {
    CommandLine play = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_FALSE(play.headless);
    EXPECT_FALSE(play.frames.has_value());
    EXPECT_DOUBLE_EQ(play.dt, 1.0 / 60.0);
    EXPECT_EQ(play.signin, "account");

    CommandLine dump = CommandLine::Parse({"config-dump", "Hero", "--seed", "7"});
    EXPECT_EQ(dump.subcommand, "config-dump");
    ASSERT_EQ(dump.positional.size(), 1u);
    EXPECT_EQ(dump.positional[0], "Hero");
    EXPECT_EQ(dump.seed, 7u);

    CommandLine sim = CommandLine::Parse({"simulate", "--runs", "5"});
    EXPECT_EQ(sim.Extra("runs"), "5");
    EXPECT_EQ(sim.Extra("hero", "none"), "none");
}

}  // namespace
}  // namespace lc::app
