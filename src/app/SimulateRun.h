#pragma once

#include <cstdint>
#include <string>

namespace lc::app {

// What one balance run plays: hero, level, map and how the frame loop is stepped.
struct SimulateSetup {
    int hero = 1;
    int heroLevel = 1;
    int map = 1;
    int layerCap = 50;                     // a run still alive on a later layer stops as "layer-cap"
    double dt = 1.0 / 60.0;                // real seconds per frame (the --dt default)
    double timeScale = 5.0;                // game seconds per real second
    double maxGameSeconds = 4.0 * 3600.0;  // a run that gets stuck stops as "stalled"
};

// The end of one run, as the run state reports it.
struct SimulateResult {
    std::uint64_t seed = 0;
    int layer = 0;        // the layer the run ended on
    std::string outcome;  // cleared | died | layer-cap | stalled | error
    int bosses = 0;       // bosses killed
    double heroHp = 0;
    double gameSeconds = 0;                // scaled game time from the battle's opening to the end
    int coins = 0, exp = 0, diamonds = 0;  // loot as settled at the end
    int nonFinite = 0;                     // frames on which an attribute vector held NaN or an infinity
    bool settled = false;                  // the profile gained exactly the kept loot

    bool operator==(const SimulateResult&) const = default;
};

// Plays one run on the real battle screen in automatic battle until the final boss falls, the hero dies
// without a revive (the advert revive is declined), the layer cap is passed or the time cap is hit. Not
// thread-safe: the scene, the bus and the timers are process-wide, so parallel runs need separate processes.
class SimulateRun {
  public:
    // Once per process: loads the game data (`configDir` empty: the settings' folder), installs
    // the sprite catalogue and the silent audio backend. "" or the reason it failed.
    static std::string PrepareProcess(const std::string& configDir);
    // A run by a new player in a fresh in-memory store, settled into that player's profile.
    static SimulateResult Play(const SimulateSetup& setup, std::uint64_t seed);
    // A run by the player the profile holds now (owning setup.hero, setup.map unlocked), settled
    // into the profile; the store stays open.
    static SimulateResult PlayCurrentPlayer(const SimulateSetup& setup, std::uint64_t seed);
    // Resets the profile to a new player who has seen the first-battle hint.
    static void MakeNewPlayer();
};

}  // namespace lc::app
