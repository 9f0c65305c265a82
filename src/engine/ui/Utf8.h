#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lc::engine {

// Minimal UTF-8 helpers: decoding with replacement of malformed bytes, code point counting.
class Utf8 {
  public:
    // Decodes the code point at text[pos] and advances pos; malformed bytes give U+FFFD.
    static char32_t Next(std::string_view text, size_t& pos);
    static size_t Length(std::string_view text);  // code points
    static void Append(std::string& out, char32_t cp);
    // Byte offset where the last code point starts (0 for empty text).
    static size_t LastStart(std::string_view text);
    // The first maxCodePoints code points.
    static std::string_view Prefix(std::string_view text, size_t maxCodePoints);
};

}  // namespace lc::engine
