#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace lc::engine {

// A stretch of text with one style.
struct RichSpan {
    std::string text;
    Color color;
    int size = 28;
    bool bold = false;
    bool operator==(const RichSpan&) const = default;
};

// Parses the mark-up the game's strings use: <color=NAME|#RRGGBB|#RRGGBBAA>, <size=N>, <b>, each
// closed by </color>, </size>, </b>, nested freely. A known tag is always consumed (a bad value
// keeps the current style; a stray closing tag is dropped); anything else in angle brackets is
// plain text. Line breaks stay in the spans as '\n'.
class RichText {
  public:
    static std::vector<RichSpan> Parse(std::string_view markup, const RichSpan& base);
    // The same text without any mark-up (what a plain text shows when rich text is off).
    static std::vector<RichSpan> Plain(std::string_view text, const RichSpan& base);
    // The visible characters only.
    static std::string StripTags(std::string_view markup);
};

}  // namespace lc::engine
