// Clearing the saved data killed at random moments: every reload must find either a whole saved
// profile or a whole new player, never an empty store or a mixture of the two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

#include "../../profile/KilledChild.h"
#include "../../profile/RichProfile.h"
#include "../ScreenTestFixture.h"
#include "core/LocalizationManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TextSizeSetting.h"
#include "engine/audio/AudioSystem.h"
#include "profile/BackupService.h"
#include "ui/lobby/UIMainSetting.h"

namespace lc::test {
namespace {

using engine::PrefsStore;
using Rows = std::vector<std::tuple<std::string, int, std::string>>;

// Every row of a store file, by key.
Rows ReadRows(const std::filesystem::path& dir) {
    Rows rows;
    sqlite3* db = nullptr;
    const std::string file = (dir / PrefsStore::kFileName).string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &st, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                  sqlite3_column_int(st, 1),
                                  reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

std::string Describe(const Rows& rows, const Rows& expected) {
    std::string out;
    for (size_t i = 0; i < std::max(rows.size(), expected.size()); ++i) {
        auto text = [](const Rows& r, size_t i) {
            return i < r.size() ? std::get<0>(r[i]) + "=" + std::get<2>(r[i]).substr(0, 40)
                                : std::string("-");
        };
        if (i >= rows.size() || i >= expected.size() || rows[i] != expected[i])
            out += "\n  " + text(rows, i) + "  vs  " + text(expected, i);
    }
    return out;
}

// A played profile n with its own settings, saved.
void SaveRichState(int n) {
    FillRichProfile(n);
    PrefsStore::Instance().SetInt(LocalizationManager::kPrefsKey, 1);
    PrefsStore::Instance().SetInt(TextSizeSetting::kPrefsKey, 1);
    SoundManager::Instance().SetSoundVolume(0.3f);
    SoundManager::Instance().SaveVolume();
    PlayerData::Save(true);
}

class ClearDataCrashTest : public ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        LoadShippedData();
        LocalizationManager::Instance();  // started before the children fork
        PrefsStore::Instance().Close();
        dir_ = std::filesystem::temp_directory_path() / ("lc_clear_crash_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        PrefsStore::Instance().Close();
        std::filesystem::remove_all(dir_);
        ScreenTestFixture::TearDown();
    }

    // The rows a state leaves in a store of its own.
    Rows Expected(const std::function<void()>& write) {
        const auto folder = dir_ / "expected";
        std::filesystem::remove_all(folder);
        std::string error;
        EXPECT_TRUE(PrefsStore::Instance().Open(folder, &error)) << error;
        PrefsStore::Instance().DeleteAll();
        write();
        EXPECT_TRUE(PrefsStore::Instance().Flush());
        PrefsStore::Instance().Close();
        return ReadRows(folder);
    }

    // Child: played profile n, then the clear, then n + 1, ...; reports n after saving it and
    // -n after clearing it.
    [[noreturn]] void PlayAndClearForever(int first, int reportFd) {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        std::string error;
        if (!PrefsStore::Instance().Open(dir_ / "game", &error)) _exit(3);
        for (int n = first; n < first + 100000; ++n) {
            SaveRichState(n);
            if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
            UIMainSetting::ClearAllProgress();
            const int cleared = -n;
            if (write(reportFd, &cleared, sizeof cleared) != sizeof cleared) _exit(5);
        }
        _exit(0);
    }

    std::vector<int> RunAndKill(int first, std::chrono::microseconds delay) {
        // A copy in flight holds the store library's locks; a child forked then would wait on them.
        BackupService::WaitIdle();
        return RunAndKillChild([&](int fd) { PlayAndClearForever(first, fd); }, delay, true);
    }

    std::filesystem::path dir_;
};

TEST_F(ClearDataCrashTest, EveryReloadIsTheOldProfileOrTheNewPlayer) {
    const Rows newPlayer = Expected([] { UIMainSetting::ClearAllProgress(); });
    ASSERT_FALSE(newPlayer.empty());
    std::mt19937 rng(20261225u);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int next = 1;
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 40; ++round) {
        const std::vector<int> reports = RunAndKill(next, std::chrono::microseconds(delayUs(rng)));
        ASSERT_FALSE(reports.empty()) << "round " << round;
        // Read (replaying the write-ahead log the kill left), then loaded as the game loads it.
        const Rows rows = ReadRows(dir_ / "game");
        std::string error;
        ASSERT_TRUE(PrefsStore::Instance().Open(dir_ / "game", &error)) << "round " << round << ": " << error;
        const bool found = PlayerData::Load();
        PrefsStore::Instance().Close();
        if (rows == newPlayer) {
            ++sawNew;  // the last clear reported, or the one under way after the last save
        } else {
            ASSERT_TRUE(found) << "round " << round << ": the store holds neither profile (" << rows.size()
                               << " rows, a new player has " << newPlayer.size() << ")"
                               << Describe(rows, newPlayer);
            const int loaded = PlayerData::lookAdCount;
            ASSERT_EQ(rows, Expected([loaded] { SaveRichState(loaded); }))
                << "round " << round << ": profile " << loaded << " is mixed with a new player";
            // The last reported save, or the one under way after the last reported clear.
            const int last = reports.back();
            ASSERT_TRUE(loaded == last || loaded == -last + 1)
                << "round " << round << ": loaded " << loaded << ", last report " << last;
            ++sawOld;
        }
        next = std::abs(reports.back()) + 1;
    }
    EXPECT_GE(sawOld, 5) << "the kills never caught a played profile on disk";
    EXPECT_GE(sawNew, 5) << "the kills never caught a cleared store on disk";
}

}  // namespace
}  // namespace lc::test
