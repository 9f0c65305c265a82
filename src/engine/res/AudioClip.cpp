#include "engine/res/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace lc::engine {

namespace {

bool MixerOpen(int* freq, Uint16* format, int* channels) {
    return Mix_QuerySpec(freq, format, channels) != 0;
}

double BytesToSeconds(Uint32 bytes, int freq, Uint16 format, int channels) {
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (freq <= 0 || bytesPerFrame <= 0) return 0;
    return static_cast<double>(bytes) / bytesPerFrame / freq;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)) {
    ReadLength();
}

AudioClip::~AudioClip() {
    ReleaseDecoded();
}

void AudioClip::ReleaseDecoded() {
    if (music_) Mix_FreeMusic(music_);
    if (chunk_) Mix_FreeChunk(chunk_);
    music_ = nullptr;
    chunk_ = nullptr;
    chunkTried_ = musicTried_ = false;
}

// Read from the file's header: decoding a whole song at the mixer's rate only to time it would
// keep megabytes of samples beside the stream that plays it.
void AudioClip::ReadLength() {
    int freq;
    Uint16 format;
    int channels;
    if (MixerOpen(&freq, &format, &channels)) {
        if (Mix_Music* m = Mix_LoadMUS(file_.string().c_str())) {
            length_ = std::max(0.0, Mix_MusicDuration(m));
            Mix_FreeMusic(m);
            if (length_ > 0) return;
        }
    }
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(file_.string().c_str(), &spec, &buf, &len)) {
        length_ = BytesToSeconds(len, spec.freq, spec.format, spec.channels);
        SDL_FreeWAV(buf);
    }
}

Mix_Chunk* AudioClip::Chunk() {
    if (chunkTried_) return chunk_;
    int freq;
    Uint16 format;
    int channels;
    if (!MixerOpen(&freq, &format, &channels)) return nullptr;
    chunkTried_ = true;
    chunk_ = Mix_LoadWAV(file_.string().c_str());
    if (!chunk_) LC_LOG_WARNING(Audio, "sound " + name_ + ": " + Mix_GetError());
    return chunk_;
}

Mix_Music* AudioClip::Music() {
    if (musicTried_) return music_;
    int freq;
    Uint16 format;
    int channels;
    if (!MixerOpen(&freq, &format, &channels)) return nullptr;
    musicTried_ = true;
    music_ = Mix_LoadMUS(file_.string().c_str());
    if (!music_) LC_LOG_WARNING(Audio, "music " + name_ + ": " + Mix_GetError());
    return music_;
}

}  // namespace lc::engine
