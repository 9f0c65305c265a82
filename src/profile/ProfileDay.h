#pragma once

#include <cstdint>
#include <string>

namespace lc {

// Timestamps and calendar days of the daily counters, read from the clock service.
class ProfileDay {
  public:
    static constexpr const char* kTimeError = "profile_time_error";  // language key
    // The clock-went-back error in the player's language.
    static std::string TimeErrorText();

    // The current local time as a timestamp (milliseconds from local 1970-01-01 08:00).
    static std::int64_t Now();
    // Whether two timestamps fall on the same local calendar date.
    static bool IsSameDay(std::int64_t a, std::int64_t b);
};

}  // namespace lc
