#include "profile/ProfileDay.h"

#include "core/LocalizationManager.h"
#include "core/SaturatingMath.h"
#include "core/TimeSpanHelp.h"

namespace lc {

namespace {

constexpr std::int64_t kDayMs = 86400000;
constexpr std::int64_t kBaseOffsetMs = 8LL * 3600 * 1000;  // the base is 08:00 of 1970-01-01

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::string ProfileDay::TimeErrorText() {
    return LocalizationManager::Instance().GetText(kTimeError);
}

std::int64_t ProfileDay::Now() {
    return TimeSpanHelp::NowMilliseconds();
}

// A timestamp counts wall-clock milliseconds from the base, so its local date is the wall date
// of base + timestamp: plain day arithmetic, with no time-zone lookup.
bool ProfileDay::IsSameDay(std::int64_t a, std::int64_t b) {
    // Saturating, so an edited timestamp near the limit cannot overflow.
    return FloorDiv(SaturatingMath::Add(a, kBaseOffsetMs), kDayMs) ==
           FloorDiv(SaturatingMath::Add(b, kBaseOffsetMs), kDayMs);
}

}  // namespace lc
