#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

#include <algorithm>

#include "engine/res/AudioClipCache.h"

namespace lc::engine {

namespace {
constexpr int kInitialChannels = 16;
int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    backend->channels_.resize(Mix_AllocateChannels(kInitialChannels));
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music_.reset();
    channels_.clear();
    AudioClipCache::Instance().ReleaseDecoded();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    Mix_HaltMusic();
    music_ = clip;
    Mix_Music* m = clip ? clip->Music() : nullptr;
    if (!m) return;
    Mix_VolumeMusic(ToMixVolume(volume));
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlMixerBackend::StopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void SdlMixerBackend::SetMusicVolume(float volume) {
    Mix_VolumeMusic(ToMixVolume(volume));
}

bool SdlMixerBackend::MusicPlaying() const {
    return music_ && Mix_PlayingMusic();
}

double SdlMixerBackend::MusicPosition() const {
    if (!MusicPlaying() || !music_->Music()) return 0;
    double pos = Mix_GetMusicPosition(music_->Music());
    return pos < 0 ? 0 : pos;
}

int SdlMixerBackend::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    Mix_Chunk* chunk = clip ? clip->Chunk() : nullptr;
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {  // every channel busy: make room
        channels_.resize(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2));
        channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) return 0;
    }
    Mix_Volume(channel, ToMixVolume(volume));
    Channel& c = channels_[channel];
    c.voice = nextVoice_++;
    c.clip = clip;
    return c.voice;
}

int SdlMixerBackend::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

void SdlMixerBackend::SetEffectVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

void SdlMixerBackend::StopEffect(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

bool SdlMixerBackend::EffectPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) && Mix_GetChunk(ch) == channels_[ch].clip->Chunk();
}

}  // namespace lc::engine
