#pragma once

#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace lc::app {

// Applies the options every command shares: --data-dir, --settings and --seed (a run without
// --seed is seeded from the clock). False with the reason in `error` when the settings file
// cannot be used.
[[nodiscard]] bool ApplyCommonOptions(const CommandLine& cl, std::string* error);
// The same for the designer commands: the reason goes to `err` as one "layercrawl: " line.
[[nodiscard]] bool ApplyCommonOptions(const CommandLine& cl, std::ostream& err);

}  // namespace lc::app
