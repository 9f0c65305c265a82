#pragma once

#include <memory>

#include "engine/res/AudioClip.h"

namespace lc::engine {

// What the players need from a sound device: one music stream and any number
// of effect voices. Voice ids are never reused, so a stale id reads as stopped.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;

    virtual void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicPlaying() const = 0;
    virtual double MusicPosition() const = 0;  // seconds into the current clip

    // 0 when the clip cannot be played.
    virtual int PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    virtual void SetEffectVolume(int voice, float volume) = 0;
    virtual void StopEffect(int voice) = 0;
    virtual bool EffectPlaying(int voice) const = 0;
};

}  // namespace lc::engine
