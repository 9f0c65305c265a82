#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// `layercrawl simulate --runs N --hero H --map M [--seed S] [--jobs J] [--level L] [--layers CAP]
// [--out FILE]`: headless balance runs of the real battle in automatic battle, seeds S, S+1, ...
// Prints one line per run and a summary; --out writes the per-run table as CSV. Returns the
// exit code: 0 on success, 1 when the data cannot be loaded or a run failed, 2 on a bad option.
int RunSimulate(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace lc::app
