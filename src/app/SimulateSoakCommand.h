#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// `layercrawl simulate --soak --runs N [--seed S] [--jobs J] [--out FILE]`: N runs cycling over
// every hero, every map and hero levels 1, 10, 20 and 30, each a new player, seeds S, S+1, ...
// Prints the summary with the checks (non-finite attributes, settlements) and the peak resident
// memory: after 100 runs and at the end when J is 1, of the largest worker otherwise. Exit 1
// when a run failed, a check failed or a worker crashed.
int RunSimulateSoak(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace lc::app
