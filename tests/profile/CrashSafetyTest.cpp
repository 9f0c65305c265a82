#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "KilledChild.h"
#include "ProfileTestEnv.h"
#include "RichProfile.h"
#include "profile/PlayerData.h"

namespace lc::test {
namespace {

using engine::PrefsStore;

struct CrashLayout {
    SaveType type;
    bool encrypt;
};

class CrashSafetyTest : public ProfileTest, public ::testing::WithParamInterface<CrashLayout> {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        UseLayout(GetParam().type, GetParam().encrypt);
        PrefsStore::Instance().Close();
        dir_ = std::filesystem::temp_directory_path() / ("lc_profile_crash_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        PrefsStore::Instance().Close();
        std::filesystem::remove_all(dir_);
        ProfileTest::TearDown();
    }

    // Child: saves states first, first + 1, ... with flush, reporting each flushed state.
    [[noreturn]] void SaveForever(int first, int reportFd) {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        std::string error;
        if (!PrefsStore::Instance().Open(dir_, &error)) _exit(3);
        for (int n = first; n < first + 100000; ++n) {
            FillRichProfile(n);
            if (!PlayerData::Save(true)) _exit(4);
            if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
        }
        _exit(0);
    }

    // A saving child started at `first` and killed after `delay`: the states it reported.
    std::vector<int> RunAndKill(int first, std::chrono::microseconds delay, bool afterFirstSave) {
        return RunAndKillChild([&](int fd) { SaveForever(first, fd); }, delay, afterFirstSave);
    }

    std::filesystem::path dir_;
};

TEST_P(CrashSafetyTest, EveryReloadIsOneFlushedState) {
    std::mt19937 rng(20261223u + static_cast<unsigned>(GetParam().type) * 7 + GetParam().encrypt);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int next = 1;         // state the next child starts with
    int lastOnDisk = -1;  // state the store held after the previous round (-1: none yet)
    int roundsWithSaves = 0;
    int totalSaves = 0;
    for (int round = 0; round < 40; ++round) {
        // Every fourth round may be killed before its first flush.
        std::vector<int> flushed = RunAndKill(next, std::chrono::microseconds(delayUs(rng)), round % 4 != 0);
        totalSaves += static_cast<int>(flushed.size());
        if (!flushed.empty()) ++roundsWithSaves;

        std::string error;
        ASSERT_TRUE(PrefsStore::Instance().Open(dir_, &error)) << "round " << round << ": " << error;
        errors_.clear();
        const bool found = PlayerData::Load();
        ASSERT_TRUE(errors_.empty()) << "round " << round << ": " << errors_.front();
        PrefsStore::Instance().Close();

        if (!found) {
            // Killed before its first flush ever reached the disk.
            ASSERT_EQ(lastOnDisk, -1) << "round " << round << ": a stored profile disappeared";
            ASSERT_TRUE(flushed.empty()) << "round " << round << ": a reported flush is missing";
            continue;
        }
        const int loaded = PlayerData::lookAdCount;
        const auto texts = ProfileTexts();
        FillRichProfile(loaded);
        ASSERT_EQ(texts, ProfileTexts()) << "round " << round << ": state " << loaded << " is mixed";

        // The reported flush, or the one in progress when the kill came.
        const int lastReported = flushed.empty() ? lastOnDisk : flushed.back();
        ASSERT_TRUE(loaded == lastReported || loaded == (flushed.empty() ? next : lastReported + 1))
            << "round " << round << ": loaded " << loaded << ", last reported " << lastReported;
        lastOnDisk = loaded;
        next = loaded + 1;
    }
    EXPECT_GE(roundsWithSaves, 30) << "too few rounds got to save: the kills came too early to test anything";
    EXPECT_GT(totalSaves, roundsWithSaves) << "no kill landed between two saves";
}

INSTANTIATE_TEST_SUITE_P(Layouts, CrashSafetyTest,
                         ::testing::Values(CrashLayout{SaveType::ByFields, false},
                                           CrashLayout{SaveType::AllInOne, true}),
                         [](const ::testing::TestParamInfo<CrashLayout>& info) {
                             return std::string(info.param.type == SaveType::AllInOne ? "AllInOneEnciphered"
                                                                                      : "ByFieldsPlain");
                         });

}  // namespace
}  // namespace lc::test
