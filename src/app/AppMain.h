#pragma once

namespace lc::app {

// Parses the command line and runs the game or the chosen designer command.
// Returns the process exit code.
int AppMain(int argc, char** argv);

}  // namespace lc::app
