#pragma once

#include <utility>

namespace lc::test {

// Puts a variable back to the value it had when the guard was made, however the scope ends
// (a failed ASSERT returns early). With a second argument the variable takes that value for
// the scope:
//   RestoreOnOutOfScope keep(PlayerData::lookAdCount, 3);
template <class T>
class [[nodiscard]] RestoreOnOutOfScope {
  public:
    explicit RestoreOnOutOfScope(T& value) : value_(value), saved_(value) {}
    RestoreOnOutOfScope(T& value, T temporary) : value_(value), saved_(value) {
        value_ = std::move(temporary);
    }
    ~RestoreOnOutOfScope() { value_ = std::move(saved_); }

    RestoreOnOutOfScope(const RestoreOnOutOfScope&) = delete;
    RestoreOnOutOfScope& operator=(const RestoreOnOutOfScope&) = delete;

  private:
    T& value_;
    T saved_;
};

}  // namespace lc::test
