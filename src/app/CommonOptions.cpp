#include "app/CommonOptions.h"

#include <chrono>
#include <cstdint>

#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"

namespace lc::app {

bool ApplyCommonOptions(const CommandLine& cl, std::string* error) {
    if (!cl.dataDir.empty()) engine::Paths::SetDataFolder(cl.dataDir);
    if (!cl.settingsFile.empty() && !GameSettings::LoadFrom(cl.settingsFile, error)) return false;
    // The settings' levels first, so the command line can change them for one run.
    engine::Log::ResetLevels();
    for (const auto& [domain, level] : GameSettings::Instance().LogLevels)
        engine::Log::ApplySetting(domain + "=" + level);
    for (const std::string& setting : cl.logLevels) engine::Log::ApplySetting(setting);
    const auto clockSeed = std::chrono::steady_clock::now().time_since_epoch().count();
    engine::RandomService::Instance().Seed(cl.seed ? *cl.seed : static_cast<std::uint64_t>(clockSeed));
    return true;
}

bool ApplyCommonOptions(const CommandLine& cl, std::ostream& err) {
    std::string why;
    if (ApplyCommonOptions(cl, &why)) return true;
    err << "layercrawl: " << why << "\n";
    return false;
}

}  // namespace lc::app
