#include "engine/res/AudioClipCache.h"

#include "engine/platform/Paths.h"

namespace lc::engine {

AudioClipCache& AudioClipCache::Instance() {
    static AudioClipCache cache;
    return cache;
}

std::filesystem::path AudioClipCache::Root() const {
    return root_ ? *root_ : Paths::ResourceRoot();
}

void AudioClipCache::SetRoot(std::filesystem::path root) {
    if (root.empty())
        root_.reset();
    else
        root_ = std::move(root);
    Clear();
}

std::shared_ptr<AudioClip> AudioClipCache::Load(const std::string& resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    std::filesystem::path base = Root() / resourcePath;
    for (const char* ext : {".wav", ".ogg", ""}) {
        std::filesystem::path file = base.string() + ext;
        if (std::filesystem::is_regular_file(file)) {
            clip = std::make_shared<AudioClip>(base.filename().string(), file);
            break;
        }
    }
    clips_[resourcePath] = clip;
    return clip;
}

void AudioClipCache::ReleaseDecoded() {
    for (auto& [path, clip] : clips_) {
        if (clip) clip->ReleaseDecoded();
    }
}

std::shared_ptr<AudioClip> AudioClipCache::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    return Load(folder_.empty() ? name : folder_ + "/" + name);
}

}  // namespace lc::engine
