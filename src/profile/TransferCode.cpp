#include "profile/TransferCode.h"

// next_in as a pointer to const bytes: zlib never writes through it.
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cctype>
#include <cstring>

namespace lc {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64Url(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const unsigned b0 = static_cast<unsigned char>(bytes[i]);
        const unsigned b1 = left > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        const unsigned b2 = left > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0;
        const unsigned v = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        if (left > 1) out += kAlphabet[(v >> 6) & 63];
        if (left > 2) out += kAlphabet[v & 63];
    }
    return out;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::array<int, 256> value;
    value.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        value[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    std::string out;
    unsigned acc = 0;
    int bits = 0;
    for (char c : text) {
        const int v = value[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | unsigned(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xff);
        }
    }
    // A length of 4k+1 characters cannot come from whole bytes.
    if (bits >= 6) return std::nullopt;
    return out;
}

std::string Compress(std::string_view text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// Streams so that a small code that inflates without end stops at `maxBytes`.
std::optional<std::string> Inflate(const std::string& bytes, std::size_t maxBytes, std::string* error) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 16384> chunk;
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - z.avail_out);
        if (out.size() > maxBytes) {
            inflateEnd(&z);
            if (error) *error = "the code unpacks to more than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) {
        if (error) *error = "the code is incomplete or damaged (it does not unpack)";
        return std::nullopt;
    }
    return out;
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

}  // namespace

std::string TransferCode::Encode(std::string_view text) {
    const std::string body = Base64Url(Compress(text));
    std::string out = kHeader;
    for (std::size_t i = 0; i < body.size(); i += kLineLength) out += "\n" + body.substr(i, kLineLength);
    return out + "\n";
}

bool TransferCode::LooksLikeCode(std::string_view text) {
    return TrimLeft(text).starts_with(kHeader);
}

std::optional<std::string> TransferCode::Decode(std::string_view code, std::size_t maxBytes,
                                                std::string* error) {
    code = TrimLeft(code);
    if (!code.starts_with(kHeader)) {
        if (error) *error = "not a transfer code (it does not start with " + std::string(kHeader) + ")";
        return std::nullopt;
    }
    code.remove_prefix(std::strlen(kHeader));
    std::string body;
    for (char c : code)
        if (!std::isspace(static_cast<unsigned char>(c))) body += c;
    const std::optional<std::string> bytes = FromBase64Url(body);
    if (!bytes) {
        if (error) *error = "the code holds characters or a length a transfer code cannot have";
        return std::nullopt;
    }
    return Inflate(*bytes, maxBytes, error);
}

}  // namespace lc
