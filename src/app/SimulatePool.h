#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/SimulateRun.h"

namespace lc::app {

// Plays the runs of a sweep. The scene, the bus, the timers and the game's singletons are not
// thread-safe, so parallel runs go to fork()ed worker processes (after the game data is loaded)
// that send their CSV rows back through pipes. The results come back in seed order either way.
class SimulatePool {
  public:
    // `jobs` <= 1: every run in this process. `error` gets the reason when a worker failed.
    static std::vector<SimulateResult> RunAll(const SimulateSetup& setup,
                                              const std::vector<std::uint64_t>& seeds, int jobs,
                                              std::string* error);
};

}  // namespace lc::app
