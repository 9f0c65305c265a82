#include "app/ConfigCommands.h"

#include "app/CommonOptions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigChecker.h"
#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"
#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace lc::app {

namespace {

// The settings' folder and cipher, or --config-dir. Designer tools read the files as they
// are: the developer override folder is neither read, written nor deleted.
ConfigLoadOptions ToolLoadOptions(const CommandLine& cl) {
    ConfigLoadOptions options = ConfigManager::OptionsFromSettings();
    if (!cl.configDir.empty()) options.configFolder = cl.configDir;
    options.leaveOverrideFolder = true;
    return options;
}

struct ToolLoad {
    std::vector<std::string> fileErrors;  // files that did not load
    std::vector<std::string> logErrors;   // error lines of the loader (duplicate keys)
};

// Loads every table it can; the loader's own error lines are collected, not printed.
ToolLoad LoadForTool(const CommandLine& cl) {
    ToolLoad result;
    ConfigLoadOptions options = ToolLoadOptions(cl);
    options.errors = &result.fileErrors;
    ConfigManager::ClearAll();
    engine::Log::SetSink([&result](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) result.logErrors.push_back(line);
    });
    try {
        ConfigManager::InitLoadAllConfig(options);
    } catch (const ConfigLoadError& e) {
        result.fileErrors.push_back(e.what());
    }
    engine::Log::SetSink({});
    return result;
}

std::string FileNameOf(const ConfigTableInfo& t) {
    const std::string source = ConfigManager::SourceFileOf(t.recordName);
    return source.empty() ? "no file" : std::filesystem::path(source).filename().string();
}

bool NothingLoaded() {
    for (const ConfigTableInfo& t : ConfigRegistry::Tables())
        if (!ConfigManager::SourceFileOf(t.recordName).empty()) return false;
    return true;
}

}  // namespace

int RunConfigCheck(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    if (!ApplyCommonOptions(cl, err)) return 2;
    const ToolLoad load = LoadForTool(cl);
    const std::vector<ConfigProblem> problems = ConfigChecker::Check();

    // A wrong folder loads nothing: its one line says so, without a line for each table.
    if (!load.fileErrors.empty() && NothingLoaded()) {
        for (const std::string& e : load.fileErrors) out << e << "\n";
        out << "no table loaded\n";
        return 1;
    }
    std::size_t count = load.logErrors.size();
    // A file's error holds one line per record that does not convert.
    for (const std::string& e : load.fileErrors) {
        out << e << "\n";
        count += 1 + static_cast<std::size_t>(std::count(e.begin(), e.end(), '\n'));
    }
    for (const std::string& e : load.logErrors) out << e << "\n";
    for (const ConfigTableInfo& t : ConfigRegistry::Tables()) {
        bool clean = true;
        for (const ConfigProblem& p : problems) {
            if (p.record != t.recordName) continue;
            out << p.ToString() << "\n";
            clean = false;
            ++count;
        }
        if (clean) out << t.tableName << " (" << FileNameOf(t) << "): " << t.count() << " records OK\n";
    }
    if (count == 0) return 0;
    out << count << (count == 1 ? " problem\n" : " problems\n");
    return 1;
}

// A table by its record name (Hero), its table name (Heros) or its file's name (hero, hero.json).
const ConfigTableInfo* FindTable(std::string name) {
    if (const ConfigTableInfo* t = ConfigRegistry::Find(name)) return t;
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return ConfigRegistry::Find(name);
}

int RunConfigDump(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    if (cl.positional.size() != 1) {
        err << "layercrawl: config-dump needs one TABLE (a record name such as Hero or a table name such as "
               "Heros)\n";
        return 2;
    }
    const ConfigTableInfo* table = FindTable(cl.positional[0]);
    if (table == nullptr) {
        err << "layercrawl: unknown table '" << cl.positional[0] << "'; known:";
        for (const ConfigTableInfo& t : ConfigRegistry::Tables()) err << " " << t.recordName;
        err << "\n";
        return 2;
    }
    if (!ApplyCommonOptions(cl, err)) return 2;
    // Another file that does not load is told, but does not hide this table.
    const ToolLoad load = LoadForTool(cl);
    for (const std::string& e : load.fileErrors) err << "layercrawl: " << e << "\n";
    if (ConfigManager::SourceFileOf(table->recordName).empty()) {
        err << "layercrawl: " << table->tableName << " did not load\n";
        return 1;
    }
    out << table->dump().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}

}  // namespace lc::app
