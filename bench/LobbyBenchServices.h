#pragma once

#include <string>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "core/scene/TemplateProps.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/sdl/SdlTextMeasurer.h"

namespace lc::bench {

// The services a lobby screen needs, quiet and in memory, with the shipped tables and art.
inline void InstallLobbyBenchServices() {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    GameSettings::ResetInstance();
    engine::ResourceCache::Instance().SetRoot(engine::Paths::ResourceRoot());
    engine::AudioSystem::Instance().UseNullBackend();
    engine::PrefsStore::Instance().OpenInMemory();
    ConfigLoadOptions options;
    options.configFolder = std::string(LC_SOURCE_DIR) + "/assets/config";
    options.leaveOverrideFolder = true;
    ConfigManager::InitLoadAllConfig(options);
    engine::AtlasSpriteCatalog::Install();
    engine::SdlTextMeasurer::Install();
    TemplateProps::ApplyPending();
}

}  // namespace lc::bench
