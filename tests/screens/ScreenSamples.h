#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/scene/UIArg.h"

namespace lc::test {

// How the every-screen test opens a screen that needs more than an empty argument array: a
// function that sets up what the screen needs (a run, a selected hero, ...) and returns the
// arguments its callers pass. Register from any test file of the screens binary:
//   LC_SCREEN_SAMPLE(UIBattle, [] { /* make the run */ return lc::UIArgs{}; })
// The test's world already has the configuration loaded and a new player's profile.
class ScreenSamples {
  public:
    using Prepare = std::function<UIArgs()>;

    static bool Add(const std::string& screen, Prepare prepare) {
        Table()[screen] = std::move(prepare);
        return true;
    }
    static const Prepare* Find(const std::string& screen) {
        auto it = Table().find(screen);
        return it == Table().end() ? nullptr : &it->second;
    }

  private:
    static std::map<std::string, Prepare>& Table() {
        static std::map<std::string, Prepare> table;
        return table;
    }
};

}  // namespace lc::test

#define LC_SCREEN_SAMPLE(Screen, ...)                         \
    namespace {                                               \
    [[maybe_unused]] const bool lcScreenSample_##Screen =     \
        ::lc::test::ScreenSamples::Add(#Screen, __VA_ARGS__); \
    }
