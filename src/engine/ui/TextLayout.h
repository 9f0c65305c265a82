#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"

namespace lc::engine {

class TextMeasurer;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Where an anchor sits across a box (0 left, 0.5 centre, 1 right) and down it (0 top, 1
// bottom): the anchors run row by row, three to a row.
inline float AnchorX(TextAnchor a) {
    return static_cast<float>(std::div(static_cast<int>(a), 3).rem) * 0.5f;
}
inline float AnchorY(TextAnchor a) {
    return static_cast<float>(std::div(static_cast<int>(a), 3).quot) * 0.5f;
}

// One piece of text to draw: x, y is the top left of its box relative to the top left of the
// text's rectangle, in local canvas units with y growing DOWN; height = the font's line height.
struct TextRun {
    std::string text;
    Color color;
    int size = 28;
    bool bold = false;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextLayoutOptions {
    float width = 0.0f;   // box width; wrapping happens only when wrap is on and width > 0
    float height = 0.0f;  // box height, for vertical alignment
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // multiple of each line's height
    bool wrap = true;
};

// Lines of positioned runs. A line breaks where the Unicode line breaking algorithm allows
// (LineBreaks: between Chinese characters, after a space or a hyphen, never inside "3.5" or
// "Lv.10"), and our rules hold on top: closing punctuation never starts a line, opening
// punctuation never ends one, a number keeps the character after it (its unit: "5点"), and a
// paragraph's last line is not left with one character when the line above can give it one
// more. A word longer than the line breaks between letters; '\n' always breaks.
class TextLayout {
  public:
    std::vector<TextRun> runs;
    float contentWidth = 0.0f;   // widest line
    float contentHeight = 0.0f;  // sum of line advances
    int lineCount = 0;

    static TextLayout Build(const std::vector<RichSpan>& spans, const RichSpan& base,
                            const TextLayoutOptions& options, const TextMeasurer& measurer);

    static bool IsClosingPunctuation(char32_t cp);
    static bool IsOpeningPunctuation(char32_t cp);
    static bool IsCjk(char32_t cp);
};

}  // namespace lc::engine
