#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace lc::engine {

// Plays nothing but keeps time like a device would (on unscaled game time), so
// music rotation and effect clean-up behave the same without sound.
class NullAudioBackend : public AudioBackend {
  public:
    const char* Name() const override { return "null"; }

    void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float) override {}
    bool MusicPlaying() const override;
    double MusicPosition() const override;

    int PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetEffectVolume(int, float) override {}
    void StopEffect(int voice) override { effectsEnd_.erase(voice); }
    bool EffectPlaying(int voice) const override;

  private:
    double Elapsed() const;

    std::shared_ptr<AudioClip> music_;
    bool loop_ = false;
    double musicStart_ = 0;
    std::map<int, double> effectsEnd_;  // voice -> unscaled time it ends
    int nextVoice_ = 1;
};

}  // namespace lc::engine
