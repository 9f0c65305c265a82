#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "config/ConfigProblems.h"

namespace lc {

// The consistency pass over the loaded tables: the invariants consumers index by, and every
// id or text id that one record names in another table. Reports every problem, not the first.
class ConfigChecker {
  public:
    // Checks the tables now held by ConfigManager.
    static std::vector<ConfigProblem> Check();

    // What stops a start: "" when the tables hold every invariant, otherwise the problems one a
    // line (the first `maxLines`, then how many more), so the game never plays, or saves a
    // profile, on data it cannot run.
    static std::string StartupError(std::size_t maxLines = 20);
};

}  // namespace lc
