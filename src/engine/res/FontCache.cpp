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
    for (Face& f : faces_) {
        if (f.font && TTF_WasInit()) TTF_CloseFont(f.font);
        f = Face{};
    }
    reported_ = false;
    error_.clear();
}

void FontCache::SetFontFiles(std::filesystem::path regular, std::filesystem::path bold, int faceIndex) {
    Clear();
    regular_ = std::move(regular);
    bold_ = std::move(bold);
    faceIndex_ = faceIndex;
}

std::filesystem::path FontCache::FontFile(bool bold) const {
    const std::filesystem::path& set = bold ? bold_ : regular_;
    if (!set.empty()) return set;
    const char* file = bold ? kBoldFile : kRegularFile;
    std::filesystem::path inRoot = Paths::ResourceRoot() / "fonts" / file;
    if (std::filesystem::exists(inRoot)) return inRoot;
    std::filesystem::path system = kSystemFontDir / (bold ? kSystemBoldFile : kSystemRegularFile);
    if (std::filesystem::exists(system)) return system;
    return inRoot;
}

int FontCache::FaceIndex() const {
    if (!regular_.empty()) return faceIndex_;
    return FontFile(false).parent_path() == kSystemFontDir ? kCollectionFace : kSubsetFace;
}

bool FontCache::EnsureTtf() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error_ = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return false;
}

FontCache::Face* FontCache::Open(bool bold, int pixelSize) {
    Face& face = faces_[bold ? 1 : 0];
    if (!face.tried) {
        face.tried = true;
        if (EnsureTtf()) {
            std::filesystem::path file = FontFile(bold);
            const int index = FaceIndex();
            face.font = TTF_OpenFontIndex(file.string().c_str(), pixelSize, index);
            if (!face.font) {
                error_ = "the CJK font " + file.string() + " (face " + std::to_string(index) +
                         ") cannot be opened: " + TTF_GetError();
            } else {
                TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
                face.size = pixelSize;
            }
        }
    }
    if (face.font) return &face;
    if (!reported_) {
        LC_LOG_ERROR(General, error_);
        reported_ = true;
    }
    return nullptr;
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, int outlinePx) {
    pixelSize = std::max(pixelSize, 1);
    outlinePx = std::max(outlinePx, 0);
    Face* face = Open(bold, pixelSize);
    if (!face) return nullptr;
    // Each change empties SDL_ttf's glyph cache, so only real changes are made.
    if (face->size != pixelSize) {
        if (TTF_SetFontSize(face->font, pixelSize) != 0) {
            LC_LOG_ERROR(General, "the CJK font cannot be set to " + std::to_string(pixelSize) +
                                      " px: " + TTF_GetError());
            return nullptr;
        }
        face->size = pixelSize;
    }
    if (face->outline != outlinePx) {
        TTF_SetFontOutline(face->font, outlinePx);
        face->outline = outlinePx;
    }
    return face->font;
}

int FontCache::OpenFaceCount() const {
    int n = 0;
    for (const Face& f : faces_) n += f.font != nullptr;
    return n;
}

bool FontCache::Available() {
    return Open(false, kOpenSize) != nullptr;  // leaves the face's size alone
}

}  // namespace lc::engine
