#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace lc::test {

// One restore point for every process-wide state of the game that a test binary links: the
// profile statics, configuration tables, settings, timers, tweens, the ad service, the store,
// the clock and the random service, and the rest (tests/support/state/ lists them by layer).
// Made, it notes that state; destroyed, it puts it back, the highest layer first. The test
// main (TestMain.cpp) holds one around every test suite and one around every test, so each
// test starts from the state of the process start, whatever ran before it.
//
// A test needs nothing to use it. A test that wants its own restore point inside a test (a
// loop that plays several worlds) makes one:
//   for (...) { lc::test::GameStateGuard world; ... }
//
// State that lives in a new static or singleton joins by a part in the file of its layer:
//   const bool kMyPart = GameStateGuard::Register(Layer::Profile, "my statics", [] {
//       return Keep(MyClass::counter, MyClass::names);
//   });
class [[nodiscard]] GameStateGuard {
  public:
    using Restore = std::function<void()>;
    using Snapshot = std::function<Restore()>;
    enum class Layer { Platform, Prefs, Engine, Core, Config, Profile, Roles, Battle, Screens, Startup, App };

    GameStateGuard();
    ~GameStateGuard();
    GameStateGuard(const GameStateGuard&) = delete;
    GameStateGuard& operator=(const GameStateGuard&) = delete;

    // Adds a part; `snapshot` notes the part's state and returns what puts it back. Call from a
    // static initialiser; the return value only gives that initialiser something to hold.
    static bool Register(Layer layer, std::string name, Snapshot snapshot);
    // The registered parts' names, lowest layer first.
    static std::vector<std::string> PartNames();

  private:
    std::vector<Restore> restores_;  // lowest layer first
};

// A restore step that assigns every variable the value it has now.
template <class... T>
GameStateGuard::Restore Keep(T&... values) {
    return [&values..., saved = std::make_tuple(values...)]() mutable {
        std::apply([&](auto&... s) { ((values = std::move(s)), ...); }, saved);
    };
}

// A settings asset (SettingsAssetSingleton) put back by value; one not read yet is forgotten
// again, so the next read loads the built-in file as at the start.
template <class T>
GameStateGuard::Restore KeepSettingsAsset() {
    if (!T::HasInstance()) return [] { T::ResetInstance(); };
    return [saved = T::Instance()] { T::Replace(saved); };
}

}  // namespace lc::test
