#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/platform/GameTime.h"

namespace lc::engine {

void NullAudioBackend::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float) {
    music_ = clip;
    loop_ = loop;
    musicStart_ = GameTime::UnscaledTime();
}

void NullAudioBackend::StopMusic() {
    music_.reset();
}

double NullAudioBackend::Elapsed() const {
    return GameTime::UnscaledTime() - musicStart_;
}

bool NullAudioBackend::MusicPlaying() const {
    if (!music_) return false;
    return loop_ || Elapsed() < music_->Length();
}

double NullAudioBackend::MusicPosition() const {
    if (!MusicPlaying()) return 0;
    double length = music_->Length();
    if (length <= 0) return 0;
    return loop_ ? std::fmod(Elapsed(), length) : Elapsed();
}

int NullAudioBackend::PlayEffect(const std::shared_ptr<AudioClip>& clip, float) {
    if (!clip) return 0;
    int voice = nextVoice_++;
    effectsEnd_[voice] = GameTime::UnscaledTime() + clip->Length();
    return voice;
}

bool NullAudioBackend::EffectPlaying(int voice) const {
    auto it = effectsEnd_.find(voice);
    return it != effectsEnd_.end() && GameTime::UnscaledTime() < it->second;
}

}  // namespace lc::engine
