#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// `layercrawl profile-dump`: loads the configuration and the profile of the data folder as the
// game's start-up does (an empty store gets a new player, stored at once) and prints every
// saved field as JSON, one member a line, in declaration order. Returns the exit code: 0 on
// success, 1 when the configuration or the store cannot be opened, 2 on a settings error.
int RunProfileDump(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace lc::app
