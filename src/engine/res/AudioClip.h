#pragma once

#include <filesystem>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace lc::engine {

// One sound file: effects are decoded on first play, music is streamed. The decoded data
// exists only while the mixer is open; the length is known either way so a silent run times
// music the same.
class AudioClip {
  public:
    AudioClip(std::string name, std::filesystem::path file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    double Length() const { return length_; }  // seconds; 0 when unknown

    Mix_Chunk* Chunk();  // effect data; nullptr without a mixer
    Mix_Music* Music();  // streamed music; nullptr without a mixer
    bool HasDecodedSamples() const { return chunk_ != nullptr; }
    // Frees the decoded data; called before the mixer closes.
    void ReleaseDecoded();

  private:
    void ReadLength();

    std::string name_;
    std::filesystem::path file_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    bool chunkTried_ = false, musicTried_ = false;
};

}  // namespace lc::engine
