#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// `layercrawl simulate --campaign --runs N [--policy balanced|upgrade-hero|none] [--players P]
// [--runs-per-day K] [--seed S] [--jobs J] [--out FILE]`: P new players (seeds S, S+1, ...) each
// play N runs in a row, settling every run and spending by the policy; one line per run, then
// the runs and game hours each milestone took. Exit codes as `simulate`.
int RunSimulateCampaign(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace lc::app
