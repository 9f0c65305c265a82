#pragma once

#include "engine/ui/TextMeasurer.h"

namespace lc::engine {

// Measures with the game's font through SDL_ttf at the exact font size (no window
// needed). Without the font it measures like the fixed-width fallback.
class SdlTextMeasurer : public TextMeasurer {
  public:
    float Width(std::string_view utf8, int size, bool bold) const override;
    float LineHeight(int size, bool bold) const override;
    float Ascent(int size, bool bold) const override;

    // Installs one shared instance as TextMeasurer::Current().
    static void Install();

  private:
    FixedWidthMeasurer fallback_;
};

}  // namespace lc::engine
