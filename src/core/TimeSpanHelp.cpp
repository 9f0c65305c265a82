#include "core/TimeSpanHelp.h"

#include <ctime>

#include "engine/platform/Clock.h"

namespace lc {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;  // 100 ns
constexpr std::int64_t kTicksPerMs = 10000;
constexpr std::int64_t kTicksPerSecond = 10000000;
constexpr std::int64_t kBaseWallSeconds = 8 * 3600;  // 1970-01-01 08:00:00 as a wall clock reading

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Local wall-clock reading of an instant, in ticks since 1970-01-01 00:00 of that wall clock.
std::int64_t LocalWallTicks(TimeSpanHelp::TimePoint t) {
    const std::int64_t ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
    const std::int64_t seconds = FloorDiv(ticks, kTicksPerSecond);
    const std::time_t tt = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&tt, &local);
    const std::int64_t wallSeconds = static_cast<std::int64_t>(timegm(&local));
    return wallSeconds * kTicksPerSecond + (ticks - seconds * kTicksPerSecond);
}

// Nearest whole millisecond, halves to even.
std::int64_t RoundTicksToMs(std::int64_t ticks) {
    std::int64_t q = FloorDiv(ticks, kTicksPerMs);
    const std::int64_t r = ticks - q * kTicksPerMs;
    if (r > kTicksPerMs / 2 || (r == kTicksPerMs / 2 && (q % 2 != 0))) ++q;
    return q;
}

}  // namespace

std::int64_t TimeSpanHelp::GetTimeStampMilliseconds(TimePoint t) {
    return RoundTicksToMs(LocalWallTicks(t) - kBaseWallSeconds * kTicksPerSecond);
}

TimeSpanHelp::TimePoint TimeSpanHelp::GetDateTimeMilliseconds(std::int64_t timestamp) {
    const std::int64_t wallTicks = kBaseWallSeconds * kTicksPerSecond + timestamp * kTicksPerMs;
    const std::int64_t wallSeconds = FloorDiv(wallTicks, kTicksPerSecond);
    const std::time_t wt = static_cast<std::time_t>(wallSeconds);
    std::tm wall{};
    gmtime_r(&wt, &wall);
    wall.tm_isdst = -1;  // let the zone decide for that local date
    const std::time_t instant = mktime(&wall);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ticks(
        static_cast<std::int64_t>(instant) * kTicksPerSecond + (wallTicks - wallSeconds * kTicksPerSecond))));
}

std::int64_t TimeSpanHelp::NowMilliseconds() {
    return GetTimeStampMilliseconds(engine::Clock::Instance().Now());
}

}  // namespace lc
