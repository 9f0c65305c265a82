#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// `layercrawl config-check`: loads every table from the configuration folder (or
// --config-dir), checks it, prints one line per table or per problem. Returns the exit code:
// 0 when everything holds, 1 when a problem was found, 2 on a usage or settings error.
int RunConfigCheck(const CommandLine& cl, std::ostream& out, std::ostream& err);

// `layercrawl config-dump TABLE`: the parsed table as JSON in file order. TABLE is a record
// name ("Hero") or a table name ("Heros").
int RunConfigDump(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace lc::app
