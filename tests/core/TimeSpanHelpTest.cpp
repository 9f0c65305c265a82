#include "core/TimeSpanHelp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using lc::TimeSpanHelp;
using namespace std::chrono;

namespace {

// Runs the body in a POSIX time zone, then restores the previous one.
class ZoneGuard {
  public:
    explicit ZoneGuard(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    bool had_ = false;
    std::string old_;
};

system_clock::time_point Utc(int h, int m, int s, microseconds extra = {}) {
    return system_clock::time_point(hours(h) + minutes(m) + seconds(s) + extra);
}

}  // namespace

TEST(TimeSpanHelp, BaseLocalTimeIsZeroInAnyZone) {
    struct Case {
        const char* tz;
        system_clock::time_point localEight;  // the instant the local clock reads 1970-01-01 08:00
    };
    for (const Case& c :
         {Case{"UTC0", Utc(8, 0, 0)}, Case{"CST-8", Utc(0, 0, 0)}, Case{"EST5", Utc(13, 0, 0)}}) {
        ZoneGuard zone(c.tz);
        EXPECT_EQ(TimeSpanHelp::GetTimeStampMilliseconds(c.localEight), 0) << c.tz;
        EXPECT_EQ(TimeSpanHelp::GetTimeStampMilliseconds(c.localEight + milliseconds(1234)), 1234) << c.tz;
        EXPECT_EQ(TimeSpanHelp::GetDateTimeMilliseconds(0), c.localEight) << c.tz;
    }
}

TEST(TimeSpanHelp, HalfMillisecondsRoundToEven) {
    ZoneGuard zone("UTC0");
    struct Case {
        microseconds past;
        std::int64_t expected;
    };
    for (const Case c : {Case{microseconds(500), 0}, Case{microseconds(1500), 2}, Case{microseconds(2500), 2},
                         Case{microseconds(2501), 3}, Case{microseconds(2499), 2},
                         Case{microseconds(-500), 0}, Case{microseconds(-1500), -2}}) {
        EXPECT_EQ(TimeSpanHelp::GetTimeStampMilliseconds(Utc(8, 0, 0, c.past)), c.expected) << c.past.count();
    }
}

TEST(TimeSpanHelp, RoundTripOnADayWithDaylightSaving) {
    ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const auto summer = system_clock::time_point(seconds(1719835200));  // 2024-07-01 12:00 UTC
    const std::int64_t ms = TimeSpanHelp::GetTimeStampMilliseconds(summer);
    // Local 14:00 CEST: 54 years of local wall time less 8 hours.
    EXPECT_EQ(ms, (1719835200LL + 2 * 3600 - 8 * 3600) * 1000);
    EXPECT_EQ(TimeSpanHelp::GetDateTimeMilliseconds(ms), summer);
    EXPECT_EQ(TimeSpanHelp::GetTimeStampMilliseconds(summer), TimeSpanHelp::GetTimeStampMilliseconds(summer));
}
