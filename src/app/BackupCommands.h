#pragma once

#include <istream>
#include <ostream>

#include "app/CommandLine.h"

namespace lc::app {

// backup-list: every backup of the data folder, newest first, and whether it loads cleanly.
int RunBackupList(const CommandLine& cl, std::ostream& out, std::ostream& err);
// backup-restore NAME: the backup in place of the store (the store as it is is backed up first).
int RunBackupRestore(const CommandLine& cl, std::ostream& out, std::ostream& err);
// profile-export FILE [--code]: the profile as an export file (or a transfer code).
int RunProfileExport(const CommandLine& cl, std::ostream& out, std::ostream& err);
// profile-import FILE [--yes]: shows what changes and asks on `in` unless --yes.
int RunProfileImport(const CommandLine& cl, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace lc::app
