#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/res/AudioClip.h"

namespace lc::engine {

// Sound clips by resource path, loaded once. A path is relative to the resource
// root and names the file without its extension ("audio/btn_"); .wav and .ogg are tried.
class AudioClipCache {
  public:
    static AudioClipCache& Instance();

    // nullptr when no such file exists (a missing clip plays nothing).
    std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // Load(folder + "/" + name) with the folder "audio" unless set.
    std::shared_ptr<AudioClip> Get(const std::string& name);
    void SetFolder(std::string folder) { folder_ = std::move(folder); }

    // Default: the resource root. Changing it forgets every clip.
    void SetRoot(std::filesystem::path root);
    void Clear() { clips_.clear(); }
    // Drops every clip's decoded data (the mixer is closing); lengths stay known.
    void ReleaseDecoded();

  private:
    std::filesystem::path Root() const;

    std::optional<std::filesystem::path> root_;
    std::string folder_ = "audio";
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;  // nullptr = known missing
};

}  // namespace lc::engine
