#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lc {

// A profile export as text that survives a messenger: compressed, Base64url, in lines of
// kLineLength under a header line. Reading ignores spaces and line breaks around and inside.
class TransferCode {
  public:
    static constexpr const char* kHeader = "LAYERCRAWL-PROFILE-1";
    static constexpr std::size_t kLineLength = 64;

    static std::string Encode(std::string_view text);
    // The text back, or none with `error`; the result is bounded by `maxBytes`.
    static std::optional<std::string> Decode(std::string_view code, std::size_t maxBytes, std::string* error);
    // Whether `text` starts (after blanks) with the header.
    static bool LooksLikeCode(std::string_view text);
};

}  // namespace lc
