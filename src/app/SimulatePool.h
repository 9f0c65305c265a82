#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/SimulateRun.h"

namespace lc::app {

// Plays the runs of a sweep. The scene, the bus, the timers and the game's singletons are not
// thread-safe, so parallel runs go to fork()ed worker processes (after the game data is loaded)
// that take the next task from a shared queue whenever they are free and send their results back
// as text through pipes. Results come back in input order either way.
class SimulatePool {
  public:
    // `jobs` <= 1: every run in this process. `error` gets the reason when a worker failed.
    static std::vector<SimulateResult> RunAll(const SimulateSetup& setup,
                                              const std::vector<std::uint64_t>& seeds, int jobs,
                                              std::string* error);
    // task(0) ... task(count - 1), each giving a text, spread over `jobs` workers; the texts in
    // index order. A task whose worker failed gives "" and sets `error`.
    static std::vector<std::string> RunTasks(int count, int jobs, const std::function<std::string(int)>& task,
                                             std::string* error);
};

}  // namespace lc::app
