#include "engine/audio/OneShotPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace lc::engine {

void OneShotPlayer::Play(std::shared_ptr<AudioClip> clip, float volume) {
    clip_ = std::move(clip);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    voice_ = clip_ ? AudioSystem::Instance().Backend().PlayEffect(clip_, volume_) : 0;
}

void OneShotPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) AudioSystem::Instance().Backend().SetEffectVolume(voice_, volume_);
}

void OneShotPlayer::Stop() {
    if (voice_) AudioSystem::Instance().Backend().StopEffect(voice_);
    voice_ = 0;
}

bool OneShotPlayer::IsPlaying() const {
    return voice_ && AudioSystem::Instance().Backend().EffectPlaying(voice_);
}

}  // namespace lc::engine
