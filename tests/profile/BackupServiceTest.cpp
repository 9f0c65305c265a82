/*
 * Drives BackupService against a real store file and checks which copies it makes, how many it
 * keeps and how it puts one back. The tests write numbered profile states with the fixture's
 * SaveState, move the shared engine clock where later days or moments matter, and read the outcome
 * from BackupService::List(), newest copy first. State n carries 1000 + n coins, so the coin count
 * read back tells which state the store holds. Damage and a full disk are staged on the files
 * themselves, after which the progress must still load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BackupTestEnv.h"
#include "engine/prefs/StoreBackup.h"
#include "profile/SaveStore.h"

namespace lc::test {
namespace {

using engine::PrefsStore;
namespace fs = std::filesystem;

// Loads from the store before reading, so the result tells what was stored and not what the test
// last put in memory. The load replaces the profile in memory.
std::int64_t LoadedCoin() {
    PlayerData::Load();
    return PlayerData::coin.value;
}

TEST_F(BackupTest, TheDaysFirstSaveMakesItsCopyAndOnlySevenDaysAreKept) {
    SaveState(1);
    SaveState(2);
    ASSERT_EQ(Count("daily"), 1) << "a second save on the same day makes no copy";
    EXPECT_EQ(BackupService::List().front().name, "daily-2026-12-23.sqlite");
    // Nine more days after December 23 make ten daily copies, the last on January 1. Keeping seven
    // drops December 23 to 25, which leaves December 26 as the oldest.
    for (int day = 1; day <= 9; ++day) {
        AdvanceDays(1);
        SaveState(10 + day);
    }
    const auto all = BackupService::List();
    ASSERT_EQ(Count("daily"), BackupService::kDailyKept);
    EXPECT_EQ(all.front().name, "daily-2027-01-01.sqlite");
    EXPECT_EQ(all.back().name, "daily-2026-12-26.sqlite");
    // The newest copy holds the day's first save.
    PrefsStore copy;
    std::string error;
    ASSERT_TRUE(copy.OpenPath(all.front().path, &error, PrefsStore::Mode::ReadOnly)) << error;
    // Day 9 saved state 10 + 9 = 19, hence 1019 coins.
    EXPECT_EQ(copy.GetString("save_coin"), "{\"value\":1019}");
}

TEST_F(BackupTest, OnlyTheLastThreeCopiesOfEachActionAreKept) {
    SaveState(1);
    for (int i = 0; i < 5; ++i) {
        std::string error;
        ASSERT_TRUE(BackupService::MakeBefore("clear", &error)) << error;
        // Gives each of the five copies a time of its own.
        engine::Clock::Instance().Advance(std::chrono::seconds(61));
    }
    // Passes no error string, which MakeBefore accepts. The limits count per kind, so this copy
    // pushes out neither a "before-clear" copy nor the daily one.
    ASSERT_TRUE(BackupService::MakeBefore("import", nullptr));
    EXPECT_EQ(Count("before-clear"), BackupService::kBeforeKept);
    EXPECT_EQ(Count("before-import"), 1);
    EXPECT_EQ(Count("daily"), 1);
    EXPECT_EQ(BackupService::List().front().kind, "before-import");
}

TEST_F(BackupTest, RestorePutsTheBackupBackAndKeepsWhatItReplaced) {
    SaveState(1);  // the day's copy holds state 1
    SaveState(2);
    // The day's second save made no copy, so the list holds just the daily one with state 1.
    const std::string daily = BackupService::List().front().name;
    std::string error;
    ASSERT_TRUE(BackupService::Restore(daily, &error)) << error;
    EXPECT_EQ(LoadedCoin(), 1001);
    // The state it replaced is one restore away.
    ASSERT_EQ(Count("before-restore"), 1);
    std::string before;
    // Searches by kind because the clock has not moved since the daily copy was made, so the test
    // does not lean on the order of the two.
    for (const BackupInfo& b : BackupService::List())
        if (b.kind == "before-restore") before = b.name;
    ASSERT_TRUE(BackupService::Restore(before, &error)) << error;
    EXPECT_EQ(LoadedCoin(), 1002);
}

TEST_F(BackupTest, OnlyABackupThatLoadsCleanlyIsOffered) {
    SaveState(1);
    ASSERT_TRUE(BackupService::MakeBefore("clear", nullptr));
    engine::Clock::Instance().Advance(std::chrono::seconds(61));
    ASSERT_TRUE(BackupService::MakeBefore("import", nullptr));
    const auto all = BackupService::List();
    ASSERT_EQ(all.size(), 3u);

    // The newest is damaged on disk, the next holds a value that does not read back.
    Overwrite(all[0].path, "SQLite format 3" + std::string(4000, '\x7f'));
    {
        PrefsStore copy;
        std::string error;
        ASSERT_TRUE(copy.OpenPath(all[1].path, &error)) << error;
        // The file stays a valid database and the value valid JSON, but a number stands where the
        // hero list belongs. Only reading the value back as a profile shows it, and the reason
        // must name the key.
        copy.SetString("save_allHero", "{\"heros\":7}");
        ASSERT_TRUE(copy.Flush(&error)) << error;
    }
    std::string why;
    EXPECT_FALSE(BackupService::LoadsCleanly(all[0].path, &why));
    EXPECT_FALSE(BackupService::LoadsCleanly(all[1].path, &why));
    EXPECT_NE(why.find("save_allHero"), std::string::npos) << why;
    const auto offered = BackupService::NewestClean();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->name, all[2].name);
    // Checking a copy leaves the profile in memory as it was.
    EXPECT_EQ(PlayerData::coin.value, 1001);

    // Puts state 5 in memory without saving it, so the 1001 coins below can only come from the
    // store.
    FillRichProfile(5);
    EXPECT_FALSE(BackupService::Restore(all[0].name, &why));
    EXPECT_FALSE(BackupService::Restore("no-such.sqlite", &why));
    EXPECT_EQ(LoadedCoin(), 1001) << "a refused restore changes nothing";
}

TEST_F(BackupTest, AFullDiskDuringABackupLosesNoProgressAndSaysSo) {
    SaveState(1);
    engine::FullDiskVfs::SetFull(true);
    std::string error;
    EXPECT_FALSE(BackupService::MakeBefore("clear", &error));
    EXPECT_NE(error.find("disk is full"), std::string::npos) << error;
    engine::FullDiskVfs::SetFull(false);
    bool told = false;
    // One matching line among those captured is enough; the text must give the reason as well as
    // the failure.
    for (const std::string& line : lines_)
        told = told || line.find("not made (the disk is full)") != std::string::npos;
    EXPECT_TRUE(told) << "the log says the copy was not made, and why";
    EXPECT_EQ(Count("before-clear"), 0);
    // A copy that failed halfway must not leave its temporary file in the backup folder.
    for (const auto& entry : fs::directory_iterator(BackupService::Folder()))
        EXPECT_FALSE(entry.path().string().ends_with(engine::StoreBackup::kTempSuffix)) << entry.path();
    // Closing and opening again makes the load read the file on disk, not the connection that went
    // through the failure.
    engine::PrefsStore::Instance().Close();
    Reopen();
    EXPECT_EQ(LoadedCoin(), 1001);
}

TEST_F(BackupTest, ADamagedStoreIsKeptAsideAndTheBackupTakesItsPlace) {
    SaveState(3);
    const std::string daily = BackupService::List().front().name;
    PrefsStore::Instance().Close();
    Overwrite(dir_ / PrefsStore::kFileName, "this is not a database at all");
    std::string error;
    // The store must refuse the damaged file first; RestoreOverDamaged is for this case, where no
    // store is open.
    ASSERT_FALSE(PrefsStore::Instance().Open(dir_, &error));
    ASSERT_TRUE(BackupService::RestoreOverDamaged(daily, &error)) << error;
    Reopen();
    EXPECT_EQ(LoadedCoin(), 1003);
    int kept = 0;
    // Matches the start of the name only, as the rest differs from one damaged file to the next.
    for (const auto& entry : fs::directory_iterator(dir_))
        kept += entry.path().filename().string().starts_with("prefs.sqlite.damaged-");
    EXPECT_EQ(kept, 1) << "the damaged file is never deleted";
}

}  // namespace
}  // namespace lc::test
