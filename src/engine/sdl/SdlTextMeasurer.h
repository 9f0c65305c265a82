#pragma once

#include "engine/ui/TextMeasurer.h"

namespace lc::engine {

// Measures with the game's font through SDL_ttf at the exact font size (no window
// needed). The line box is one em high with the baseline at 0.86 em, where CJK
// glyphs sit centred, so line spacing 1.3 gives the style's 1.3 line height (the
// font's own box is 1.45 em). Without the font it measures like the fixed-width fallback.
class SdlTextMeasurer : public TextMeasurer {
  public:
    float Width(std::string_view utf8, int size, bool bold) const override;
    float LineHeight(int size, bool bold) const override;
    float Ascent(int size, bool bold) const override;

    // Installs one shared instance as TextMeasurer::Current().
    static void Install();

    static constexpr float kAscentEm = 0.86f;

  private:
    FixedWidthMeasurer fallback_;
};

}  // namespace lc::engine
