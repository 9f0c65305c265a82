#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// `layercrawl simulate --balance [--players P] [--runs N] [--maps M] [--jobs J] [--seed S]`:
// plays the balance campaigns (up to the first clear of map M when given) and prints every band of the
// difficulty curve with its figure and PASS or FAIL. Exit 0 when every band passes, 3 when one fails, 1 or 2
// as `simulate`.
int RunSimulateBalance(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace lc::app
