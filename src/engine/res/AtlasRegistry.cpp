#include "engine/res/AtlasRegistry.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace lc::engine {

AtlasRegistry& AtlasRegistry::Instance() {
    static AtlasRegistry registry;
    return registry;
}

std::filesystem::path AtlasRegistry::Folder() const {
    return folder_ ? *folder_ : Paths::ResourceRoot() / "atlas";
}

void AtlasRegistry::SetFolder(std::filesystem::path folder) {
    if (folder.empty())
        folder_.reset();
    else
        folder_ = std::move(folder);
    Clear();
}

void AtlasRegistry::Clear() {
    atlases_.clear();
    errors_.clear();
}

SpriteAtlas* AtlasRegistry::Atlas(const std::string& atlasName) {
    auto it = atlases_.find(atlasName);
    if (it != atlases_.end()) return it->second.get();
    std::filesystem::path json = Folder() / (atlasName + ".json");
    std::string error;
    std::unique_ptr<SpriteAtlas> atlas;
    if (!std::filesystem::exists(json)) {
        error = "no atlas " + atlasName + " (" + json.string() + " is missing)";
    } else {
        atlas = SpriteAtlas::Load(json, &error);
    }
    if (!atlas) {
        LC_LOG_ERROR(General, error);
        errors_[atlasName] = error;
    }
    return atlases_.emplace(atlasName, std::move(atlas)).first->second.get();
}

bool AtlasRegistry::SplitRef(std::string_view ref, std::string& atlas, std::string& sprite) {
    size_t slash = ref.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == ref.size()) return false;
    atlas = std::string(ref.substr(0, slash));
    sprite = std::string(ref.substr(slash + 1));
    return true;
}

std::optional<AtlasRegistry::Found> AtlasRegistry::FindSprite(std::string_view ref) {
    std::string atlasName, sprite;
    if (!SplitRef(ref, atlasName, sprite)) return std::nullopt;
    SpriteAtlas* atlas = Atlas(atlasName);
    if (!atlas) return std::nullopt;
    const SpriteRect* rect = atlas->Find(sprite);
    if (!rect) return std::nullopt;
    return Found{atlas, rect};
}

bool AtlasRegistry::HasSprite(std::string_view ref, std::string* why) {
    std::string atlasName, sprite;
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (!SplitRef(ref, atlasName, sprite))
        return fail("sprite \"" + std::string(ref) + "\" is not of the form Atlas/name");
    SpriteAtlas* atlas = Atlas(atlasName);
    if (!atlas) return fail(errors_[atlasName]);
    if (!atlas->Find(sprite)) return fail("no sprite \"" + sprite + "\" in atlas " + atlasName);
    return true;
}

}  // namespace lc::engine
