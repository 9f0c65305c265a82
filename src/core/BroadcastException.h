#pragma once

#include <stdexcept>
#include <string>

namespace lc {

// Posting an event with arguments its listeners do not take.
class BroadcastException : public std::runtime_error {
  public:
    explicit BroadcastException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lc
