#pragma once

#include <string_view>
#include <vector>

namespace lc::engine {

// Where the Unicode line breaking algorithm (UAX #14, through libunibreak, with the Chinese
// reading of quotation marks) lets a line break in a UTF-8 text.
class LineBreaks {
  public:
    // One flag per byte and one past the end: true where a break before that byte is allowed
    // (or forced, after a line feed). Only bytes that start a character can be true; byte 0
    // never is.
    static std::vector<bool> Before(std::string_view text);
};

}  // namespace lc::engine
