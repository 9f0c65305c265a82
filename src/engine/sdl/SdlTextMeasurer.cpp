#include "engine/sdl/SdlTextMeasurer.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/res/FontCache.h"

namespace lc::engine {

float SdlTextMeasurer::Width(std::string_view utf8, int size, bool bold) const {
    TTF_Font* font = FontCache::Instance().Get(size, bold);
    if (!font) return fallback_.Width(utf8, size, bold);
    int w = 0, h = 0;
    std::string text(utf8);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return fallback_.Width(utf8, size, bold);
    return static_cast<float>(w);
}

float SdlTextMeasurer::LineHeight(int size, bool bold) const {
    return FontCache::Instance().Get(size, bold) ? static_cast<float>(size)
                                                 : fallback_.LineHeight(size, bold);
}

float SdlTextMeasurer::Ascent(int size, bool bold) const {
    return FontCache::Instance().Get(size, bold) ? kAscentEm * size : fallback_.Ascent(size, bold);
}

void SdlTextMeasurer::Install() {
    static SdlTextMeasurer measurer;
    TextMeasurer::SetCurrent(&measurer);
}

}  // namespace lc::engine
