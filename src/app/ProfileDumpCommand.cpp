#include "app/ProfileDumpCommand.h"

#include "app/CommonOptions.h"

#include <string>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/InitPlayerData.h"
#include "profile/JsonWriter.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"

namespace lc::app {

namespace {

// Members one a line; each value is compact so floats keep their own shortest text.
void PrintProfile(std::ostream& out) {
    out << "{\n";
    std::string line;
    JsonWriter::AppendQuoted(line, "isNewPlayer");
    out << "  " << line << ": " << (PlayerData::isNewPlayer ? "true" : "false");
    for (const SaveField& f : PlayerData::SaveFields()) {
        line.clear();
        JsonWriter::AppendQuoted(line, f.name);
        line += ": ";
        JsonWriter w(line);
        f.toJson(w);
        out << ",\n  " << line;
    }
    out << "\n}\n";
}

}  // namespace

int RunProfileDump(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    if (!ApplyCommonOptions(cl, err)) return 2;
    // Read the files as they are: the developer override folder is left alone.
    ConfigLoadOptions options = ConfigManager::OptionsFromSettings();
    if (!cl.configDir.empty()) options.configFolder = cl.configDir;
    options.leaveOverrideFolder = true;
    const ConfigLoadResult config = ConfigManager::TryInitLoadAllConfig(options);
    if (!config.ok) {
        err << "layercrawl: " << config.error << "\n";
        return 1;
    }
    // Beside a running game the store is only read, and a new player is not stored.
    engine::DataFolderLock lock;
    std::string detail;
    const bool besideGame =
        lock.Acquire(engine::Paths::DataFolder(), &detail) == engine::DataFolderLock::Result::HeldElsewhere;
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    std::string error;
    const auto mode = besideGame ? engine::PrefsStore::Mode::ReadOnly : engine::PrefsStore::Mode::ReadWrite;
    if (!store.Open(engine::Paths::DataFolder(), &error, mode)) {
        err << "layercrawl: " << error << "\n";
        return 1;
    }
    HeroLobbyData::InstallHeroLobbyBuilder();
    InitPlayerData(!besideGame);
    PrintProfile(out);
    return store.Close() ? 0 : 1;
}

}  // namespace lc::app
