#pragma once

#include <stdexcept>
#include <string>

namespace lc {

// Adding or removing an event-bus listener that does not fit the event's listeners.
class ListenerException : public std::runtime_error {
  public:
    explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lc
