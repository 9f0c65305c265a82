#include "core/AesCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace lc {

namespace {

constexpr std::size_t kKeyBytes = 32;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> RunCipher(std::string_view input, std::string_view password, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const std::string key = AesCipher::GetKeyBytes(password);
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.data()), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    std::string out(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int written = 0;
    int tail = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return out;
}

bool IsBase64Space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

}  // namespace

std::string AesCipher::GetKeyBytes(std::string_view password) {
    std::string key(password.substr(0, kKeyBytes));
    key.resize(kKeyBytes, '0');
    return key;
}

std::string AesCipher::Encrypt(std::string_view plain, std::string_view password) {
    if (plain.empty()) return {};
    std::optional<std::string> cipher = RunCipher(plain, password, true);
    return cipher ? Base64Encode(*cipher) : std::string();
}

std::optional<std::string> AesCipher::Decrypt(std::string_view base64, std::string_view password) {
    if (base64.empty()) return std::string();
    std::optional<std::string> cipher = Base64Decode(base64);
    if (!cipher || cipher->empty()) return std::nullopt;
    return RunCipher(*cipher, password, false);
}

std::string AesCipher::Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> AesCipher::Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsBase64Space(c)) clean.push_back(c);
    if (clean.empty()) return std::string();
    if (clean.size() % 4 != 0) return std::nullopt;
    std::string out(clean.size() / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts the '=' padding as zero bytes.
    std::size_t pad = 0;
    if (clean.back() == '=') ++pad;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

}  // namespace lc
