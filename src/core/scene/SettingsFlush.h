#pragma once

#include <string>

namespace lc {

// A settings change is kept in the preference store's memory until something flushes it; a
// game closed by the system (or killed) right after the settings screen lost it. The settings
// screens write it through at once.
class SettingsFlush {
  public:
    // Flushes the store; a failure is logged with `what` (the store's own listener tells the
    // player). Returns whether everything is on disk.
    static bool Now(const std::string& what);
};

}  // namespace lc
