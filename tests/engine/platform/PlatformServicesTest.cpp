#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WorkerPool.h"

using namespace lc::engine;

TEST(GameTime, ScaledAndUnscaledAdvanceSeparately) {
    GameTime::Reset();
    GameTime::SetTimeScale(3.0);
    GameTime::Advance(0.5);
    EXPECT_DOUBLE_EQ(GameTime::DeltaTime(), 1.5);
    EXPECT_DOUBLE_EQ(GameTime::UnscaledDeltaTime(), 0.5);
    GameTime::SetTimeScale(0.0);
    GameTime::Advance(0.25);
    EXPECT_DOUBLE_EQ(GameTime::Time(), 1.5);
    EXPECT_DOUBLE_EQ(GameTime::UnscaledTime(), 0.75);
    GameTime::Reset();
    EXPECT_DOUBLE_EQ(GameTime::TimeScale(), 1.0);
    EXPECT_DOUBLE_EQ(GameTime::Time(), 0.0);
}

TEST(Clock, FixedClockMovesOnlyByHand) {
    Clock& c = Clock::Instance();
    const auto t = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365));
    c.SetFixed(t);
    EXPECT_EQ(c.Now(), t);
    c.Advance(std::chrono::milliseconds(1500));
    EXPECT_EQ(c.Now(), t + std::chrono::milliseconds(1500));
    c.ClearFixed();
    EXPECT_GT(c.Now(), t + std::chrono::hours(24 * 365 * 40));
}

TEST(Log, SinkReceivesLevelAndText) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::SetSink([&](LogLevel l, const std::string& m) { lines.emplace_back(l, m); });
    Log::Info("a");
    Log::Warning("b");
    Log::Error("c");
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(LogLevel::Info, std::string("a")));
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warning, std::string("b")));
    EXPECT_EQ(lines[2], std::make_pair(LogLevel::Error, std::string("c")));
}

TEST(WorkerPool, RunsTasksOffTheCallingThreadAndSurvivesThrowingTasks) {
    WorkerPool pool(3);
    std::atomic<int> done{0};
    std::atomic<bool> offThread{true};
    const auto caller = std::this_thread::get_id();
    Log::SetSink([](LogLevel, const std::string&) {});
    pool.Post([] { throw std::runtime_error("boom"); });
    for (int i = 0; i < 50; ++i)
        pool.Post([&] {
            if (std::this_thread::get_id() == caller) offThread = false;
            ++done;
        });
    pool.WaitIdle();
    Log::SetSink(nullptr);
    EXPECT_EQ(done.load(), 50);
    EXPECT_TRUE(offThread.load());
}

TEST(Paths, ResourceRootFindsTheBuildAssetsAndCanBeSet) {
    Paths::SetResourceRoot({});
    EXPECT_TRUE(std::filesystem::is_directory(Paths::ResourceRoot())) << Paths::ResourceRoot();
    Paths::SetResourceRoot("/tmp/elsewhere");
    EXPECT_EQ(Paths::ResourceRoot(), std::filesystem::path("/tmp/elsewhere"));
    Paths::SetResourceRoot({});
}

TEST(Paths, DataFolderIsCreated) {
    const auto dir = std::filesystem::temp_directory_path() / "lc_paths_test" / "nested";
    std::filesystem::remove_all(dir.parent_path());
    Paths::SetDataFolder(dir);
    EXPECT_EQ(Paths::DataFolder(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    Paths::SetDataFolder({});
    std::filesystem::remove_all(dir.parent_path());
}
