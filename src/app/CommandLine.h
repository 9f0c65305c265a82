#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lc::app {

// The parsed command line. An empty `subcommand` means "play".
struct CommandLine {
    std::string subcommand;
    std::vector<std::string> positional;  // arguments after the subcommand that are not options

    bool headless = false;
    bool help = false;     // --help or -h: print the usage, exit 0
    bool version = false;  // --version
    std::optional<int> frames;
    double dt = 1.0 / 60.0;
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string settingsFile;
    std::string signin = "account";
    std::string scriptFile;
    std::string screenshotFile;
    std::string configDir;
    std::string scene;  // --scene adtest: a developer screen opened over the first one
    // --screen WxH: the window's size, or the picture size of a headless run (physical pixels).
    std::optional<int> screenWidth, screenHeight;
    std::map<std::string, std::string> extra;  // subcommand options such as --runs, --hero
    // --log DOMAIN=LEVEL, in the order given (a later one for the same domain wins).
    std::vector<std::string> logLevels;

    std::string error;  // non-empty when the line could not be parsed

    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);

    // The value of an extra option, or `fallback` when it is absent.
    std::string Extra(const std::string& name, const std::string& fallback = "") const;
};

std::string Usage();

// A fixed step longer than this would skip whole timed steps of a fight.
constexpr double kMaxDt = 0.1;
// Below this a simulated run takes so many frames that it never ends in practice.
constexpr double kMinDt = 1e-4;

}  // namespace lc::app
