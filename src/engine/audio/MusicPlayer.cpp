#include "engine/audio/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace lc::engine {

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (started_) AudioSystem::Instance().Backend().SetMusicVolume(volume_);
}

void MusicPlayer::Play() {
    if (!clip_) return;
    AudioSystem::Instance().Backend().PlayMusic(clip_, loop_, volume_);
    started_ = true;
}

void MusicPlayer::Stop() {
    if (started_) AudioSystem::Instance().Backend().StopMusic();
    started_ = false;
}

bool MusicPlayer::IsPlaying() const {
    return started_ && AudioSystem::Instance().Backend().MusicPlaying();
}

double MusicPlayer::Position() const {
    return IsPlaying() ? AudioSystem::Instance().Backend().MusicPosition() : 0;
}

double MusicPlayer::Length() const {
    return clip_ ? clip_->Length() : 0;
}

}  // namespace lc::engine
