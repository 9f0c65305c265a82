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

// Quiet logs, an in-memory store, the shipped tables and the art catalogue.
inline void InstallShippedDataServices() {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    GameSettings::ResetInstance();
    engine::ResourceCache::Instance().SetRoot(engine::Paths::ResourceRoot());
    engine::PrefsStore::Instance().OpenInMemory();
    ConfigLoadOptions options;
    options.configFolder = std::string(LC_SOURCE_DIR) + "/assets/config";
    options.leaveOverrideFolder = true;
    ConfigManager::InitLoadAllConfig(options);
    engine::AtlasSpriteCatalog::Install();
}

// The services a lobby screen needs: the above, silent audio and real text measuring.
inline void InstallLobbyBenchServices() {
    InstallShippedDataServices();
    engine::AudioSystem::Instance().UseNullBackend();
    engine::SdlTextMeasurer::Install();
    TemplateProps::ApplyPending();
}

}  // namespace lc::bench
