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
};

}  // namespace lc
