#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/platform/Log.h"

namespace lc::engine {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

AudioBackend& AudioSystem::Backend() {
    if (backend_) return *backend_;
    std::string error;
    if (auto mixer = SdlMixerBackend::Open(&error)) {
        const char* driver = SDL_GetCurrentAudioDriver();
        LC_LOG_INFO(Audio,
                    std::string("audio: SDL_mixer on the ") + (driver ? driver : "default") + " driver");
        backend_ = std::move(mixer);
    } else {
        LC_LOG_WARNING(Audio, "audio: no audio device (" + error + "), sound is off");
        backend_ = std::make_unique<NullAudioBackend>();
    }
    return *backend_;
}

bool AudioSystem::IsSilent() {
    return dynamic_cast<NullAudioBackend*>(&Backend()) != nullptr;
}

void AudioSystem::UseNullBackend() {
    backend_.reset();
    backend_ = std::make_unique<NullAudioBackend>();
}

void AudioSystem::Shutdown() {
    backend_.reset();
}

}  // namespace lc::engine
