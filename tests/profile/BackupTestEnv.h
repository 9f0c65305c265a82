/*
 * Gives backup tests a store file, backups and data folder of their own under the system's
 * temporary folder. SetUp points the preference store and the paths there after the base fixture
 * has run, and TearDown undoes this before the base fixture cleans up. In between, tests save
 * numbered states, move the clock and count the copies by kind.
 */
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProfileTestEnv.h"
#include "RichProfile.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/FullDiskVfs.h"
#include "profile/BackupService.h"

namespace lc::test {

// A profile test on a real store file in a data folder of its own, with its backups.
class BackupTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::PrefsStore::Instance().Close();
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("lc_backup_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        engine::Paths::SetDataFolder(dir_);
        BackupService::ResetForTests();
        Reopen();
    }
    void TearDown() override {
        BackupService::ResetForTests();
        // Lifts the full disk even when a test stopped early, so neither the close below nor the
        // next test meets it.
        engine::FullDiskVfs::SetFull(false);
        engine::PrefsStore::Instance().Close();
        engine::Paths::SetDataFolder({});
        std::filesystem::remove_all(dir_);
        ProfileTest::TearDown();
    }

    // A failed ASSERT leaves only this function, so a calling test runs on.
    void Reopen() {
        std::string error;
        ASSERT_TRUE(engine::PrefsStore::Instance().Open(dir_, &error)) << error;
    }
    // Profile state `n` saved to disk, and the copies that started waited for.
    static void SaveState(int n) {
        FillRichProfile(n);
        ASSERT_TRUE(PlayerData::Save(true));
        BackupService::WaitIdle();
    }
    static void AdvanceDays(int days) { engine::Clock::Instance().Advance(std::chrono::hours(24 * days)); }
    static void Overwrite(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when the call returns.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    static int Count(const std::string& kind) {
        int n = 0;
        for (const BackupInfo& b : BackupService::List()) n += b.kind == kind;
        return n;
    }

    std::filesystem::path dir_;
};

}  // namespace lc::test
