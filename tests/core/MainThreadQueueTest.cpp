#include "core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/WorkerPool.h"

using lc::MainThreadQueue;
using lc::engine::GameTime;

TEST(MainThreadQueue, WorkerQueuedActionsRunInTheNextFrameOnTheMainThread) {
    GameTime::Reset();
    MainThreadQueue& q = MainThreadQueue::Current();
    q.Update();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    std::atomic<bool> queued{false};
    std::thread worker([&] {
        MainThreadQueue::QueueOnMainThread([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ran.push_back("now");
        });
        MainThreadQueue::QueueOnMainThread([&] { ran.push_back("later"); }, 2.0f);
        queued = true;
    });
    worker.join();
    ASSERT_TRUE(queued);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(q.TestData(), "A=1, CA0, D=1, CD=0");
    q.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    GameTime::Advance(1.9);
    q.Update();
    EXPECT_EQ(ran.size(), 1u);
    GameTime::Advance(0.1);
    q.Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));
    EXPECT_EQ(q.TestData(), "A=0, CA0, D=0, CD=0");
    GameTime::Reset();
}

TEST(MainThreadQueue, AFailingActionDoesNotStopTheOthers) {
    MainThreadQueue& q = MainThreadQueue::Current();
    lc::engine::Log::SetSink([](lc::engine::LogLevel, const std::string&) {});
    int ran = 0;
    MainThreadQueue::QueueOnMainThread([] { throw std::runtime_error("x"); });
    MainThreadQueue::QueueOnMainThread([&] { ++ran; });
    q.Update();
    lc::engine::Log::SetSink(nullptr);
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, RunAsyncNeverRunsMoreThanEightAtOnce) {
    std::atomic<int> running{0}, peak{0}, done{0};
    lc::engine::Log::SetSink([](lc::engine::LogLevel, const std::string&) {});
    for (int i = 0; i < 40; ++i)
        MainThreadQueue::RunAsync([&, i] {
            const int now = ++running;
            int p = peak.load();
            while (now > p && !peak.compare_exchange_weak(p, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            --running;
            ++done;
            if (i == 5) throw std::runtime_error("swallowed");
        });
    lc::engine::WorkerPool::Instance().WaitIdle();
    lc::engine::Log::SetSink(nullptr);
    EXPECT_EQ(done.load(), 40);
    EXPECT_LE(peak.load(), MainThreadQueue::maxThreads);
    EXPECT_GE(peak.load(), 2);  // they do run side by side
    EXPECT_EQ(MainThreadQueue::numThreads(), 0);
}
