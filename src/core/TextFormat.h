#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lc {

// The language table's text forms, with the arguments already turned into text.
class TextFormat {
  public:
    // The two characters '\' 'n' and every '@' become line breaks; then {0}, {1}, ... are filled
    // from args when args is not empty ("{{" and "}}" are literal braces).
    static std::string Format(std::string_view txt, std::span<const std::string> args = {});
    // Only the placeholder filling; a placeholder with no argument is kept as written.
    static std::string FillPlaceholders(std::string_view txt, std::span<const std::string> args);
};

}  // namespace lc
