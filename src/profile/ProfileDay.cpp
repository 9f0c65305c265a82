#include "profile/ProfileDay.h"

#include <chrono>
#include <ctime>

#include "engine/platform/Clock.h"

namespace lc {

namespace {

constexpr std::int64_t kDayMs = 86400000;
constexpr std::int64_t kBaseOffsetMs = 8LL * 3600 * 1000;  // the base is 08:00 of 1970-01-01

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::int64_t ProfileDay::Now() {
    using namespace std::chrono;
    const system_clock::time_point now = engine::Clock::Instance().Now();
    const std::int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(FloorDiv(ms, 1000));
    std::tm local{};
    localtime_r(&secs, &local);
    // Local wall-clock milliseconds since local 1970-01-01 00:00, then shifted to the 08:00 base.
    const std::int64_t localMs = ms + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
    return localMs - kBaseOffsetMs;
}

bool ProfileDay::IsSameDay(std::int64_t a, std::int64_t b) {
    return FloorDiv(a + kBaseOffsetMs, kDayMs) == FloorDiv(b + kBaseOffsetMs, kDayMs);
}

}  // namespace lc
