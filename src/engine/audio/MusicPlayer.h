#pragma once

#include <memory>

#include "engine/res/AudioClip.h"

namespace lc::engine {

// The background music player: one clip, optionally looping, with its own volume.
class MusicPlayer {
  public:
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetVolume(float volume);  // clamped to 0..1
    float Volume() const { return volume_; }

    void Play();  // from the start; nothing without a clip
    void Stop();
    bool IsPlaying() const;
    double Position() const;  // seconds
    double Length() const;    // seconds of the clip, 0 without one

  private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool started_ = false;
    float volume_ = 1;
};

}  // namespace lc::engine
