#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace lc::engine {

// Owns the sound device. The first use opens SDL_mixer; without a device the
// null backend takes over and a log line says so, so the game runs silent.
class AudioSystem {
  public:
    static AudioSystem& Instance();

    AudioBackend& Backend();
    bool IsSilent();  // the null backend is in use

    // Tests and --headless runs without sound: use the null backend from now on.
    void UseNullBackend();
    void Shutdown();

  private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace lc::engine
