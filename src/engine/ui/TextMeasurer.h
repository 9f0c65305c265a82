#pragma once

#include <string_view>

namespace lc::engine {

// Measures text in canvas units at a font size. The SDL backend implements it with SDL_ttf
// (needs no window); without one, a fixed-width fallback serves tests.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Advance width of a UTF-8 run (no line breaks inside).
    virtual float Width(std::string_view utf8, int size, bool bold) const = 0;
    // Height of one line box (baseline to baseline at line spacing 1).
    virtual float LineHeight(int size, bool bold) const = 0;
    // Distance from the top of the line box to the baseline.
    virtual float Ascent(int size, bool bold) const = 0;

    // The installed measurer, or the fixed-width fallback.
    static const TextMeasurer& Current();
    static void SetCurrent(const TextMeasurer* measurer);
    // Changes whenever the measurer changes, so cached layouts know to redo themselves.
    static unsigned Generation();
};

// Every ASCII character is size/2 wide, every other character size wide; line height = size,
// ascent = 0.8 * size. Deterministic, for tests and runs without a font.
class FixedWidthMeasurer : public TextMeasurer {
  public:
    float Width(std::string_view utf8, int size, bool bold) const override;
    float LineHeight(int size, bool bold) const override;
    float Ascent(int size, bool bold) const override;
};

}  // namespace lc::engine
