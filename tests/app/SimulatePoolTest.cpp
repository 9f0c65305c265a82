#include "app/SimulatePool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace lc::app {
namespace {

// Texts of very different lengths, some beyond a pipe's buffer, so workers finish unevenly.
std::string Text(int i) {
    return std::string(static_cast<size_t>((i * 7919) % 90000), static_cast<char>('a' + i % 26)) +
           std::to_string(i);
}

TEST(SimulatePoolTest, EveryJobCountGivesTheSameTextsInOrder) {
    constexpr int kCount = 30;
    std::vector<std::string> want;
    for (int i = 0; i < kCount; ++i) want.push_back(Text(i));
    for (int jobs : {1, 3, 8, 40}) {
        std::string error;
        EXPECT_EQ(SimulatePool::RunTasks(kCount, jobs, Text, &error), want) << jobs << " jobs";
        EXPECT_EQ(error, "") << jobs << " jobs";
    }
}

TEST(SimulatePoolTest, ASlowTaskDoesNotHoldBackTheTasksAfterIt) {
    // Each task says which worker ran it; the one stuck on task 0 must not be dealt any other.
    const auto whoRan = [](int i) {
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return std::to_string(getpid());
    };
    std::string error;
    const std::vector<std::string> pids = SimulatePool::RunTasks(24, 3, whoRan, &error);
    ASSERT_EQ(error, "");
    int sameWorker = 0;
    for (const std::string& p : pids) sameWorker += p == pids[0];
    EXPECT_EQ(sameWorker, 1);
}

TEST(SimulatePoolTest, AFailedWorkerLosesOnlyTheTaskItWasPlaying) {
    const auto task = [](int i) {
        if (i == 5) _exit(9);
        return Text(i);
    };
    std::string error;
    const std::vector<std::string> texts = SimulatePool::RunTasks(12, 3, task, &error);
    EXPECT_NE(error, "");
    ASSERT_EQ(texts.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(texts[static_cast<size_t>(i)], i == 5 ? "" : Text(i)) << i;
}

}  // namespace
}  // namespace lc::app
