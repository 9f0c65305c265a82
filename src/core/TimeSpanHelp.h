#pragma once

#include <chrono>
#include <cstdint>

namespace lc {

// Timestamps of the saved daily counters: milliseconds from the local date-time
// 1970-01-01 08:00:00 to a local date-time, on the device's own clock and time zone.
class TimeSpanHelp {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Whole milliseconds, halves rounded to the even neighbour.
    static std::int64_t GetTimeStampMilliseconds(TimePoint t);
    static TimePoint GetDateTimeMilliseconds(std::int64_t timestamp);
    // The timestamp of Clock::Instance().Now().
    static std::int64_t NowMilliseconds();
};

}  // namespace lc
