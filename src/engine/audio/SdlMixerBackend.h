#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace lc::engine {

// SDL_mixer: music on the mixer's music stream, effects on mixing channels.
class SdlMixerBackend : public AudioBackend {
  public:
    // nullptr with a reason when no device opens.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* error);
    ~SdlMixerBackend() override;

    const char* Name() const override { return "SDL_mixer"; }

    void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override;
    double MusicPosition() const override;

    int PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetEffectVolume(int voice, float volume) override;
    void StopEffect(int voice) override;
    bool EffectPlaying(int voice) const override;

  private:
    struct Channel {
        int voice = 0;
        std::shared_ptr<AudioClip> clip;  // keeps the chunk alive while it plays
    };
    SdlMixerBackend() = default;
    int ChannelOf(int voice) const;

    std::shared_ptr<AudioClip> music_;
    std::vector<Channel> channels_;
    int nextVoice_ = 1;
};

}  // namespace lc::engine
