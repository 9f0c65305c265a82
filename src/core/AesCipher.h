#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lc {

// AES-256 in ECB mode with PKCS#7 padding over the UTF-8 bytes of a text; the cipher text
// travels as Base64. Used for configuration files and saved values.
class AesCipher {
  public:
    // Base64 of the cipher text; an empty text stays empty.
    static std::string Encrypt(std::string_view plain, std::string_view password);
    // The plain text; an empty text stays empty; none for bad Base64, a wrong key or bad padding.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view password);
    // The 32 key bytes: the password's UTF-8 bytes padded on the right with '0' or cut to 32.
    static std::string GetKeyBytes(std::string_view password);

    static std::string Base64Encode(std::string_view bytes);
    // Whitespace (line breaks of a text file) is ignored; none for anything not Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace lc
