#include "config/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>
#include <vector>

#include "config/ConfigJson.h"
#include "config/ConfigRegistry.h"
#include "config/ConfigText.h"
#include "config/TestCanChangeConfig.h"
#include "core/AesCipher.h"
#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace lc {

namespace fs = std::filesystem;

namespace {

struct ConfigSource {
    std::string text;
    std::string file;  // where the text came from, for messages
};

bool IsConfigFile(const fs::directory_entry& entry) {
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".json" || ext == ".txt";
}

// Sorted, so a load never depends on the order the file system lists a folder in.
std::vector<fs::path> ListConfigFiles(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw ConfigLoadError(folder.string(), "the configuration folder does not exist");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (IsConfigFile(entry)) files.push_back(entry.path());
    }
    if (ec) throw ConfigLoadError(folder.string(), "cannot list the configuration folder: " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

std::string UpperFirst(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

ConfigSource ReadSource(const fs::path& path, const ConfigLoadOptions& options) {
    std::optional<std::string> text = config_text::ReadFile(path);
    if (!text) throw ConfigLoadError(path.string(), "cannot read the file");
    ConfigSource source{std::move(*text), path.string()};
    if (options.debugMode && !options.leaveOverrideFolder) {
        const std::string name = path.stem().string();
        const fs::path overridePath = TestCanChangeConfig::GetConfigPath(name);
        std::error_code ec;
        if (fs::is_regular_file(overridePath, ec)) source.file = overridePath.string();
        source.text = TestCanChangeConfig::GetOrWrite_TestConfig(name, source.text);
    }
    if (options.encrypted && !source.text.empty()) {
        std::optional<std::string> plain = AesCipher::Decrypt(source.text, options.password);
        if (!plain)
            throw ConfigLoadError(source.file,
                                  "not valid Base64, or does not decipher with the configuration password");
        source.text = std::move(*plain);
    }
    return source;
}

// Runs `step`; with an error list, a ConfigLoadError is recorded there instead of stopping.
template <typename F>
void Guarded(const ConfigLoadOptions& options, F&& step) {
    if (options.errors == nullptr) {
        step();
        return;
    }
    try {
        step();
    } catch (const ConfigLoadError& e) {
        options.errors->push_back(e.what());
    }
}

std::map<std::string, ConfigSource> ReadAllSources(const ConfigLoadOptions& options) {
    std::map<std::string, ConfigSource> sources;
    for (const fs::path& path : ListConfigFiles(options.configFolder)) {
        Guarded(options, [&] {
            const std::string name = UpperFirst(path.stem().string());
            ConfigSource source = ReadSource(path, options);
            auto [it, added] = sources.emplace(name, source);
            if (!added)
                throw ConfigLoadError(source.file,
                                      "feeds the table " + name + " as " + it->second.file + " does");
        });
    }
    return sources;
}

std::map<std::string, std::string>& SourceFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

}  // namespace

void ConfigManager::InitLoadAllConfig() {
    InitLoadAllConfig(OptionsFromSettings());
}

void ConfigManager::InitLoadAllConfig(const ConfigLoadOptions& options) {
    if (!options.leaveOverrideFolder) TestCanChangeConfig::SetDataFolder(options.dataFolder);
    std::map<std::string, ConfigSource> sources = ReadAllSources(options);
    if (!options.debugMode && !options.leaveOverrideFolder) TestCanChangeConfig::ClearDeleteTestConfigFiles();

    for (const ConfigTableInfo& table : ConfigRegistry::Tables()) {
        auto it = sources.find(std::string(table.recordName));
        if (it == sources.end()) {
            LC_LOG_WARNING(Config, "cannot find config name = " + std::string(table.recordName));
            continue;
        }
        const ConfigSource& source = it->second;
        Guarded(options, [&] {
            table.load(ConfigJsonValue::Parse(source.text, source.file), source.file);
            SourceFiles()[std::string(table.recordName)] = source.file;
        });
    }
}

ConfigLoadResult ConfigManager::TryInitLoadAllConfig() {
    try {
        return TryInitLoadAllConfig(OptionsFromSettings());
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
}

ConfigLoadResult ConfigManager::TryInitLoadAllConfig(const ConfigLoadOptions& options) {
    try {
        InitLoadAllConfig(options);
        return {};
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
}

ConfigLoadOptions ConfigManager::OptionsFromSettings() {
    const GameSettings& settings = GameSettings::Instance();
    ConfigLoadOptions options;
    options.configFolder = engine::Paths::ResourceRoot() / settings.projectConfigFolderPath;
    options.debugMode = settings.Mode == RuntimeMode::Debug;
    options.encrypted = settings.ConfigIsEncrypt;
    options.password = settings.ConfigPassword;
    return options;
}

std::string ConfigManager::SourceFileOf(std::string_view recordName) {
    auto it = SourceFiles().find(std::string(recordName));
    return it == SourceFiles().end() ? "" : it->second;
}

std::vector<ConfigManager::RepeatedMember>& ConfigManager::RepeatedMembersOf(std::string_view recordName) {
    static std::map<std::string, std::vector<RepeatedMember>, std::less<>> repeated;
    auto it = repeated.find(recordName);
    if (it == repeated.end())
        it = repeated.emplace(std::string(recordName), std::vector<RepeatedMember>{}).first;
    return it->second;
}

void ConfigManager::ClearAll() {
    for (const ConfigTableInfo& table : ConfigRegistry::Tables()) {
        table.clear();
        RepeatedMembersOf(table.recordName).clear();
    }
    SourceFiles().clear();
}

}  // namespace lc
