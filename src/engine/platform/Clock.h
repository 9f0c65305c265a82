#pragma once

#include <chrono>
#include <mutex>
#include <optional>

namespace lc::engine {

// Wall and local calendar time. Tests fix it and move it by hand.
class Clock {
  public:
    static Clock& Instance();

    std::chrono::system_clock::time_point Now() const;
    void SetFixed(std::chrono::system_clock::time_point t);
    void ClearFixed();
    bool IsFixed() const;
    void Advance(std::chrono::milliseconds d);  // moves a fixed clock; no effect on a free one

  private:
    mutable std::mutex mutex_;
    std::optional<std::chrono::system_clock::time_point> fixed_;
};

}  // namespace lc::engine
