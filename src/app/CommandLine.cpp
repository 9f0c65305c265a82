#include "app/CommandLine.h"

#include "engine/platform/FloatChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/Log.h"

namespace lc::app {

namespace {

const std::vector<std::string> kSubcommands = {"config-check",   "config-dump",   "simulate",
                                               "profile-dump",   "backup-list",   "backup-restore",
                                               "profile-export", "profile-import"};

// Options of subcommands that take a value and are kept in `extra`.
const std::vector<std::string> kExtraOptions = {"runs", "hero",  "map",    "jobs",    "layers",
                                                "out",  "level", "policy", "players", "runs-per-day",
                                                "maps", "shard", "report"};

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::FloatChars::Read(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool IsExtra(const std::string& name) {
    for (const auto& e : kExtraOptions) {
        if (e == name) return true;
    }
    return false;
}

// Options that name a file or folder: an empty one would quietly mean the default.
const std::vector<std::string> kPathOptions = {"data-dir",   "settings", "script", "screenshot",
                                               "config-dir", "out",      "report"};

// Applies one option that takes a value; returns an error text or "".
std::string ApplyValue(CommandLine& cl, const std::string& name, const std::string& value) {
    for (const auto& p : kPathOptions) {
        if (p == name && value.empty()) return "--" + name + " needs a non-empty path";
    }
    if (name == "frames") {
        int n = 0;
        if (!ParseNumber(value, n) || n < 0) return "--frames needs a whole number >= 0";
        cl.frames = n;
    } else if (name == "dt") {
        double d = 0;
        if (!ParseNumber(value, d) || !std::isfinite(d) || d < kMinDt || d > kMaxDt)
            return "--dt needs a number of seconds from 0.0001 to 0.1";
        cl.dt = d;
    } else if (name == "seed") {
        std::uint64_t s = 0;
        if (!ParseNumber(value, s)) return "--seed needs a whole number from 0 to 18446744073709551615";
        cl.seed = s;
    } else if (name == "data-dir") {
        cl.dataDir = value;
    } else if (name == "settings") {
        cl.settingsFile = value;
    } else if (name == "signin") {
        if (value != "account" && value != "guest" && value != "none")
            return "--signin takes account, guest or none";
        cl.signin = value;
    } else if (name == "script") {
        cl.scriptFile = value;
    } else if (name == "screenshot") {
        cl.screenshotFile = value;
    } else if (name == "screen") {
        size_t x = value.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !ParseNumber(value.substr(0, x), w) ||
            !ParseNumber(value.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
            return "--screen needs WIDTHxHEIGHT in pixels, e.g. 1080x2340";
        cl.screenWidth = w;
        cl.screenHeight = h;
    } else if (name == "scene") {
        if (value != "adtest") return "--scene takes adtest (the advert test screen, Debug only)";
        cl.scene = value;
    } else if (name == "log") {
        const std::size_t eq = value.find('=');
        if (eq == std::string::npos || !engine::Log::DomainNamed(value.substr(0, eq)) ||
            !engine::Log::LevelNamed(value.substr(eq + 1)))
            return "--log needs DOMAIN=LEVEL (domains: " + engine::Log::DomainNames() +
                   "; levels: " + engine::Log::LevelNames() + ")";
        cl.logLevels.push_back(value);
    } else if (name == "config-dir") {
        cl.configDir = value;
    } else if (IsExtra(name)) {
        cl.extra[name] = value;
    } else {
        return "unknown option --" + name;
    }
    return "";
}

// The commands that take one word: config-dump its table, the others a backup or a file;
// simulate --merge takes its shard files.
const std::vector<std::string> kOneWord = {"config-dump", "backup-restore", "profile-export",
                                           "profile-import"};

// Any other stray word is a typo, not a request.
std::string CheckPositional(const CommandLine& cl) {
    if (cl.subcommand == "simulate" && cl.extra.contains("merge")) return "";
    const bool takesWord = std::find(kOneWord.begin(), kOneWord.end(), cl.subcommand) != kOneWord.end();
    const std::size_t allowed = takesWord ? 1 : 0;
    if (takesWord && cl.positional.empty() && cl.subcommand != "config-dump")
        return cl.subcommand + (cl.subcommand == "backup-restore"
                                    ? " needs the NAME of a backup (see backup-list)"
                                    : " needs a FILE");
    if (cl.positional.size() <= allowed) return "";
    const std::string& stray = cl.positional[allowed];
    if (cl.subcommand.empty()) {
        std::string known;
        for (const auto& s : kSubcommands) known += (known.empty() ? "" : ", ") + s;
        return "unknown command '" + stray + "' (commands: " + known + ")";
    }
    return cl.subcommand + ": unexpected argument '" + stray + "'";
}

// The options each way of running takes beyond the common ones. An option that the chosen way
// does not read would otherwise be ignored silently (a campaign given --hero 2 plays hero 1).
struct ModeOptions {
    const char* subcommand;
    const char* mode;  // the simulate switch, or ""
    std::vector<std::string> options;
};

const std::vector<ModeOptions> kModeOptions = {
    {"simulate", "", {"runs", "hero", "map", "jobs", "level", "layers", "out", "shard"}},
    {"simulate", "campaign", {"runs", "policy", "players", "runs-per-day", "jobs", "layers", "out", "shard"}},
    {"simulate", "soak", {"runs", "jobs", "out"}},
    {"simulate", "balance", {"players", "runs", "maps", "jobs", "report"}},
    {"simulate", "merge", {"out"}},
    {"profile-export", "", {"code"}},
    {"profile-import", "", {"yes"}},
};

const char* const kModes[] = {"campaign", "soak", "balance", "merge"};

std::string ModeName(const CommandLine& cl, const std::string& mode) {
    const std::string command = cl.subcommand.empty() ? "playing" : cl.subcommand;
    return mode.empty() ? command : command + " --" + mode;
}

std::string CheckModeOptions(const CommandLine& cl) {
    std::string mode;
    for (const char* m : kModes) {
        if (!cl.extra.contains(m)) continue;
        if (cl.subcommand != "simulate") return "--" + std::string(m) + " is an option of simulate";
        if (!mode.empty()) return "simulate takes one of --campaign, --soak, --balance and --merge, not two";
        mode = m;
    }
    const std::vector<std::string>* taken = nullptr;
    for (const ModeOptions& m : kModeOptions)
        if (cl.subcommand == m.subcommand && mode == m.mode) taken = &m.options;
    for (const auto& [name, value] : cl.extra) {
        if (mode == name) continue;
        bool ok = false;
        for (const std::string& t : taken ? *taken : std::vector<std::string>{}) ok = ok || t == name;
        if (!ok) return "--" + name + " is not an option of " + ModeName(cl, mode);
    }
    return "";
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    size_t i = 0;
    if (!args.empty()) {
        for (const auto& s : kSubcommands) {
            if (args[0] == s) {
                cl.subcommand = s;
                i = 1;
            }
        }
    }
    for (; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            cl.help = true;
            continue;
        }
        if (a == "--version") {
            cl.version = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            cl.positional.push_back(a);
            continue;
        }
        std::string name = a.substr(2);
        if (name == "headless") {
            cl.headless = true;
            continue;
        }
        if (name == "campaign" || name == "soak" || name == "balance" || name == "merge" || name == "code" ||
            name == "yes") {  // switches of simulate and the profile commands, kept with their options
            cl.extra[name] = "yes";
            continue;
        }
        if (i + 1 >= args.size()) {
            cl.error = "option " + a + " needs a value";
            break;
        }
        cl.error = ApplyValue(cl, name, args[++i]);
    }
    if (cl.error.empty()) cl.error = CheckPositional(cl);
    if (cl.error.empty()) cl.error = CheckModeOptions(cl);
    return cl;
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Extra(const std::string& name, const std::string& fallback) const {
    auto it = extra.find(name);
    return it == extra.end() ? fallback : it->second;
}

std::string Usage() {
    return "usage:\n"
           "  layercrawl                         play in a window\n"
           "  layercrawl --headless --frames N   run N frames without a window, then quit\n"
           "    common options: --data-dir DIR  --seed N  --dt S  --settings FILE\n"
           "                    --signin account|guest|none  --script FILE  --screenshot FILE\n"
           "                    --screen WxH (window size, or picture size when headless)\n"
           "                    --scene adtest (opens the advert test screen; Debug only)\n"
           "                    --log DOMAIN=LEVEL (again for more domains; domains: general, battle,\n"
           "                    config, save, ads, ui, audio, compliance; levels: debug, info,\n"
           "                    warning, error; info unless set here or in the settings' LogLevels)\n"
           "  layercrawl config-check [--config-dir DIR]\n"
           "  layercrawl config-dump TABLE [--config-dir DIR]\n"
           "  layercrawl simulate --runs N --hero H --map M [--seed S] [--jobs J]\n"
           "                      [--level L] [--layers CAP] [--out FILE] [--shard K/N]\n"
           "  layercrawl simulate --campaign --runs N [--policy balanced|upgrade-hero|none]\n"
           "                      [--players P] [--runs-per-day K] [--seed S] [--jobs J] [--out FILE]\n"
           "                      [--shard K/N]\n"
           "  layercrawl simulate --soak --runs N [--seed S] [--jobs J] [--out FILE]\n"
           "  layercrawl simulate --balance [--players P] [--runs N] [--maps M] [--seed S] [--jobs J]\n"
           "                      [--report DIR]\n"
           "  layercrawl simulate --merge FILE... [--out FILE]   shard tables of --shard K/N, joined\n"
           "  layercrawl profile-dump\n"
           "  layercrawl backup-list | backup-restore NAME\n"
           "  layercrawl profile-export FILE [--code] | profile-import FILE [--yes]\n"
           "  layercrawl --help | -h | --version\n";
}

}  // namespace lc::app
