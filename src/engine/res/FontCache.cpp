#include "engine/res/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace lc::engine {

namespace {
const std::filesystem::path kSystemFontDir = "/usr/share/fonts/opentype/noto";
}

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    Clear();
}

void FontCache::Clear() {
    if (TTF_WasInit()) {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
    }
    fonts_.clear();
    reported_ = false;
    error_.clear();
}

void FontCache::SetFontFiles(std::filesystem::path regular, std::filesystem::path bold) {
    Clear();
    regular_ = std::move(regular);
    bold_ = std::move(bold);
}

std::filesystem::path FontCache::FontFile(bool bold) const {
    const std::filesystem::path& set = bold ? bold_ : regular_;
    if (!set.empty()) return set;
    const char* file = bold ? kBoldFile : kRegularFile;
    std::filesystem::path inRoot = Paths::ResourceRoot() / "fonts" / file;
    if (std::filesystem::exists(inRoot)) return inRoot;
    std::filesystem::path system = kSystemFontDir / file;
    if (std::filesystem::exists(system)) return system;
    return inRoot;
}

bool FontCache::EnsureTtf() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error_ = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return false;
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, int outlinePx) {
    pixelSize = std::max(pixelSize, 1);
    outlinePx = std::max(outlinePx, 0);
    auto key = std::make_tuple(pixelSize, bold, outlinePx);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (EnsureTtf()) {
        std::filesystem::path file = FontFile(bold);
        font = TTF_OpenFontIndex(file.string().c_str(), pixelSize, kFaceIndex);
        if (!font) {
            error_ = "the CJK font " + file.string() + " (face " + std::to_string(kFaceIndex) +
                     ") cannot be opened: " + TTF_GetError();
        } else {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
        }
    }
    if (!font && !reported_) {
        Log::Error(error_);
        reported_ = true;
    }
    fonts_[key] = font;
    return font;
}

bool FontCache::Available() {
    return Get(28, false) != nullptr;
}

}  // namespace lc::engine
