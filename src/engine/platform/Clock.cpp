#include "engine/platform/Clock.h"

namespace lc::engine {

Clock& Clock::Instance() {
    static Clock clock;
    return clock;
}

std::chrono::system_clock::time_point Clock::Now() const {
    std::lock_guard lock(mutex_);
    return fixed_ ? *fixed_ : std::chrono::system_clock::now();
}

void Clock::SetFixed(std::chrono::system_clock::time_point t) {
    std::lock_guard lock(mutex_);
    fixed_ = t;
}

void Clock::ClearFixed() {
    std::lock_guard lock(mutex_);
    fixed_.reset();
}

bool Clock::IsFixed() const {
    std::lock_guard lock(mutex_);
    return fixed_.has_value();
}

void Clock::Advance(std::chrono::milliseconds d) {
    std::lock_guard lock(mutex_);
    if (fixed_) *fixed_ += d;
}

}  // namespace lc::engine
