#include "app/ProfileCommandContext.h"

#include <string>

#include "app/CommonOptions.h"
#include "config/ConfigManager.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/InitPlayerData.h"
#include "roles/HeroLobbyData.h"

namespace lc::app {

bool ProfileCommandContext::Open(const CommandLine& cl, Access access, std::ostream& err) {
    exitCode = 2;
    if (!ApplyCommonOptions(cl, err)) return false;
    exitCode = 1;
    // Read the files as they are: the developer override folder is left alone.
    ConfigLoadOptions options = ConfigManager::OptionsFromSettings();
    if (!cl.configDir.empty()) options.configFolder = cl.configDir;
    options.leaveOverrideFolder = true;
    const ConfigLoadResult config = ConfigManager::TryInitLoadAllConfig(options);
    if (!config.ok) {
        err << "layercrawl: " << config.error << "\n";
        return false;
    }
    const std::filesystem::path folder = engine::Paths::DataFolder();
    std::string detail;
    besideGame_ = lock_.Acquire(folder, &detail) == engine::DataFolderLock::Result::HeldElsewhere;
    if (besideGame_ && access == Access::Own) {
        err << "layercrawl: the data folder " << folder.string() << " is in use by a running game (" << detail
            << "); close it first\n";
        return false;
    }
    std::string error;
    const auto mode = besideGame_ ? engine::PrefsStore::Mode::ReadOnly : engine::PrefsStore::Mode::ReadWrite;
    if (!engine::PrefsStore::Instance().Open(folder, &error, mode)) {
        err << "layercrawl: " << error << "\n";
        return false;
    }
    exitCode = 0;
    return true;
}

void ProfileCommandContext::LoadProfile() const {
    HeroLobbyData::InstallHeroLobbyBuilder();
    // Beside a running game a new player is not stored.
    InitPlayerData(!besideGame_);
}

}  // namespace lc::app
