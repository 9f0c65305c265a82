#include "app/AppMain.h"

#include <exception>
#include <iostream>

#include "app/BackupCommands.h"
#include "app/CommandLine.h"
#include "app/ConfigCommands.h"
#include "app/GameSession.h"
#include "app/ProfileDumpCommand.h"
#include "app/SimulateCommand.h"
#include "engine/platform/Application.h"
#include "engine/platform/WorkerPool.h"

namespace lc::app {

namespace {

int Dispatch(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (cl.help) {
        std::cout << Usage();
        return 0;
    }
    if (cl.version) {
        std::cout << "layercrawl " << engine::Application::Version() << "\n";
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << "layercrawl: " << cl.error << "\n" << Usage();
        return 2;
    }
    // Each subcommand is wired in here as it lands.
    if (cl.subcommand == "config-check") return RunConfigCheck(cl, std::cout, std::cerr);
    if (cl.subcommand == "config-dump") return RunConfigDump(cl, std::cout, std::cerr);
    if (cl.subcommand == "simulate") return RunSimulate(cl, std::cout, std::cerr);
    if (cl.subcommand == "profile-dump") return RunProfileDump(cl, std::cout, std::cerr);
    if (cl.subcommand == "backup-list") return RunBackupList(cl, std::cout, std::cerr);
    if (cl.subcommand == "backup-restore") return RunBackupRestore(cl, std::cout, std::cerr);
    if (cl.subcommand == "profile-export") return RunProfileExport(cl, std::cout, std::cerr);
    if (cl.subcommand == "profile-import") return RunProfileImport(cl, std::cin, std::cout, std::cerr);
    if (cl.subcommand.empty()) return RunGame(cl);  // play, in a window or --headless
    std::cerr << "layercrawl: '" << (cl.subcommand.empty() ? "play" : cl.subcommand)
              << "' is not available in this build yet\n";
    return 1;
}

}  // namespace

// The last catch: whatever escapes a command is printed and ends the program with an error
// code instead of an abort.
int AppMain(int argc, char** argv) {
    int code = 1;
    try {
        code = Dispatch(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "layercrawl: stopped by an error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "layercrawl: stopped by an unknown error\n";
    }
    // Background work (the day's backup copy a first save starts) finishes before the program
    // ends: cut off, the copy is lost, and its thread meets statics already taken down.
    engine::WorkerPool::WaitAllIdle();
    return code;
}

}  // namespace lc::app
