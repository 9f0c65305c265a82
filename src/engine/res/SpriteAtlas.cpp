#include "engine/res/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include "engine/platform/JsonLimits.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace lc::engine {

namespace {

bool ReadRect(const nlohmann::json& j, SpriteRect& r) {
    if (!j.is_object()) return false;
    r.x = j.value("x", -1);
    r.y = j.value("y", -1);
    r.w = j.value("w", 0);
    r.h = j.value("h", 0);
    if (auto b = j.find("border"); b != j.end()) {
        if (!b->is_array() || b->size() != 4) return false;
        for (int i = 0; i < 4; ++i) r.border[i] = (*b)[i].get<int>();
    }
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0;
}

}  // namespace

SpriteAtlas::~SpriteAtlas() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& jsonPath, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SpriteAtlas> {
        if (error) *error = jsonPath.string() + ": " + why;
        return nullptr;
    };
    std::ifstream in(jsonPath);
    if (!in) return fail("cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json j;
    if (std::string why; !JsonLimits::Parse(text, j, &why)) return fail("is not JSON: " + why);
    if (!j.is_object()) return fail("is not a JSON object");
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->name_ = j.value("name", jsonPath.stem().string());
    atlas->width_ = j.value("width", 0);
    atlas->height_ = j.value("height", 0);
    atlas->imagePath_ = std::filesystem::path(jsonPath).replace_extension(".png");
    auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_object()) return fail("has no \"sprites\" object");
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        SpriteRect r;
        if (!ReadRect(it.value(), r)) return fail("sprite \"" + it.key() + "\" has a bad rectangle");
        if (r.x + r.w > atlas->width_ || r.y + r.h > atlas->height_)
            return fail("sprite \"" + it.key() + "\" lies outside the sheet");
        atlas->sprites_[it.key()] = r;
    }
    return atlas;
}

const SpriteRect* SpriteAtlas::Find(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [n, r] : sprites_) names.push_back(n);
    return names;
}

void SpriteAtlas::ReleaseSurface() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    surfaceTried_ = false;
}

SDL_Surface* SpriteAtlas::Surface() {
    if (surfaceTried_) return surface_;
    surfaceTried_ = true;
    SDL_Surface* raw = IMG_Load(imagePath_.string().c_str());
    if (!raw) {
        LC_LOG_ERROR(General,
                     "atlas " + name_ + ": cannot load " + imagePath_.string() + ": " + IMG_GetError());
        return nullptr;
    }
    surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!surface_) LC_LOG_ERROR(General, "atlas " + name_ + ": cannot convert " + imagePath_.string());
    return surface_;
}

}  // namespace lc::engine
