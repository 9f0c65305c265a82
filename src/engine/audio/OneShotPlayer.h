#pragma once

#include <memory>

#include "engine/res/AudioClip.h"

namespace lc::engine {

// Plays one effect once; the game keeps a player per sound it starts.
class OneShotPlayer {
  public:
    ~OneShotPlayer() = default;

    void Play(std::shared_ptr<AudioClip> clip, float volume);
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void Stop();
    bool IsPlaying() const;
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

  private:
    std::shared_ptr<AudioClip> clip_;
    int voice_ = 0;
    float volume_ = 1;
};

}  // namespace lc::engine
