#include "core/XTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/GameTime.h"

using lc::XTimer;

TEST(XTimer, CountdownIsClamped) {
    struct Case {
        float asked;
        float expected;
    };
    XTimer timers;
    for (const Case c : {Case{0.0f, XTimer::kMinCountdown}, Case{-3.0f, XTimer::kMinCountdown},
                         Case{0.5f, 0.5f}, Case{100000.0f, 65535.0f}}) {
        const auto t = timers.In(c.asked, nullptr);
        EXPECT_FLOAT_EQ(t->countdown(), c.expected) << c.asked;
        EXPECT_FLOAT_EQ(t->countdownMax(), c.expected) << c.asked;
    }
}

TEST(XTimer, ZeroFiresAfterOneTwoHundredFiftyFifthNotAtOnce) {
    XTimer timers;
    int fired = 0;
    timers.In(0.0f, 1, [&](XTimer::TimerAction&) { ++fired; });
    timers.Update(0.002f);
    EXPECT_EQ(fired, 0);
    timers.Update(0.002f);
    EXPECT_EQ(fired, 1);
}

TEST(XTimer, LimitedTimerFiresItsCountThenLeaves) {
    XTimer timers;
    std::vector<int> seen;
    const auto t =
        timers.In(1.0f, 2, [&](XTimer::TimerAction& a) { seen.push_back(a.invokeCountZeroToMax()); });
    for (int i = 0; i < 5; ++i) timers.Update(1.0f);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(timers.Count(), 0u);
    EXPECT_TRUE(timers.listUpdateAction().empty());
    EXPECT_EQ(t->invokeCountMaxToZero(), 0);
    t->UpdateTime(5.0f);  // a held reference never fires again
    EXPECT_EQ(seen.size(), 2u);
}

TEST(XTimer, UnlimitedTimerFiresEveryPeriodUntilCancelled) {
    XTimer timers;
    int fired = 0;
    const auto t = timers.In(0.5f, [&](XTimer::TimerAction&) { ++fired; });
    for (int i = 0; i < 10; ++i) timers.Update(0.25f);
    EXPECT_EQ(fired, 5);
    t->Cancel();
    timers.Update(10.0f);
    EXPECT_EQ(fired, 5);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST(XTimer, APeriodKeepsItsLengthWhenTheStepDoesNotDivideIt) {
    // 0.375 s steps for 11.25 s: a 0.5 s period fires 22 times, not every second step (15).
    XTimer timers;
    int fired = 0;
    const auto t = timers.In(0.5f, [&](XTimer::TimerAction&) { ++fired; });
    for (int i = 0; i < 30; ++i) timers.Update(0.375f);
    EXPECT_EQ(fired, 22);
    t->Cancel();
}

TEST(XTimer, CancelInsideCallbackStopsIt) {
    XTimer timers;
    int fired = 0;
    int other = 0;
    timers.In(1.0f, [&](XTimer::TimerAction& self) {
        ++fired;
        self.Cancel();
    });
    timers.In(1.0f, [&](XTimer::TimerAction&) { ++other; });  // the next one is still stepped this pass
    timers.Update(1.0f);
    timers.Update(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(timers.Count(), 1u);
}

TEST(XTimer, PeriodChangedInCallbackAppliesToNextPeriod) {
    XTimer timers;
    int fired = 0;
    const auto t = timers.In(1.0f, [&](XTimer::TimerAction& self) {
        ++fired;
        self.UpdateCountDownMax(3.0f, false);
    });
    timers.Update(1.0f);
    EXPECT_FLOAT_EQ(t->countdown(), 3.0f);
    timers.Update(2.0f);
    EXPECT_EQ(fired, 1);
    timers.Update(1.0f);
    EXPECT_EQ(fired, 2);
}

TEST(XTimer, CallbackCancellingAnEarlierTimerSkipsNobody) {
    XTimer timers;
    std::vector<int> order;
    XTimer::Timer first = timers.In(1.0f, [&](XTimer::TimerAction&) { order.push_back(1); });
    timers.In(1.0f, [&](XTimer::TimerAction&) {
        order.push_back(2);
        first->Cancel();
    });
    timers.In(1.0f, [&](XTimer::TimerAction&) { order.push_back(3); });
    timers.Update(1.0f);
    timers.Update(1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 3}));
    EXPECT_EQ(timers.listUpdateAction().size(), 2u);
}

TEST(XTimer, StepsWithScaledGameTimeAndRemoveAllCancels) {
    lc::engine::GameTime::Reset();
    lc::engine::GameTime::SetTimeScale(2.0);
    XTimer timers;
    int fired = 0;
    const auto t = timers.In(1.0f, [&](XTimer::TimerAction&) { ++fired; });
    lc::engine::GameTime::Advance(0.5);  // 1 s of game time
    timers.Update();
    EXPECT_EQ(fired, 1);
    lc::engine::GameTime::SetTimeScale(0.0);
    lc::engine::GameTime::Advance(5.0);
    timers.Update();
    EXPECT_EQ(fired, 1);
    lc::engine::GameTime::Reset();
    timers.RemoveAll();
    EXPECT_TRUE(t->IsCancelled());
    EXPECT_TRUE(timers.listUpdateAction().empty());
}

namespace lc {
namespace {

// A callback that starts the next step of a chain: the new timer is stepped in the same pass,
// but one made by it waits for the next pass, so a pass longer than the chain's step (a high
// game speed) ends instead of looping for ever.
TEST(XTimer, APassStepsTimersItMadeButNotTheirChildren) {
    XTimer timers;
    int links = 0;
    std::function<void()> link = [&] {
        timers.In(1.0f, 1, [&](XTimer::TimerAction&) {
            ++links;
            link();
        });
    };
    link();
    struct Step {
        float dt;
        int linksAfter;
    };
    for (const Step& s : {Step{0.5f, 0}, Step{0.5f, 1}, Step{100.0f, 3}, Step{1e30f, 5},
                          Step{std::numeric_limits<float>::infinity(), 7}}) {
        timers.Update(s.dt);
        EXPECT_EQ(links, s.linksAfter) << "dt " << s.dt;
        EXPECT_EQ(timers.Count(), 1u) << "one link waits";
    }
    // A zero delay made by a callback still runs in the same frame, as the fights rely on.
    XTimer other;
    std::vector<std::string> order;
    XTimer::Timer victim = other.In(1.0f, [](XTimer::TimerAction&) {});
    other.In(0.5f, 1, [&](XTimer::TimerAction&) {
        order.push_back("first");
        victim->Cancel();
        other.In(0.0f, 1, [&](XTimer::TimerAction&) { order.push_back("zero delay"); });
    });
    other.Update(1.0f / 60);
    other.Update(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "zero delay"}));
    EXPECT_EQ(other.Count(), 0u);
}

}  // namespace
}  // namespace lc
