#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace lc {

// Loading the configuration stopped: a file does not parse, decipher or convert.
// `what()` is a complete message naming the file and, for JSON, the byte position (counted
// from 1: the byte where the parser stopped, one past the end for a text that ends too early).
class ConfigLoadError : public std::runtime_error {
  public:
    ConfigLoadError(std::string file, std::string message,
                    std::optional<std::size_t> bytePosition = std::nullopt)
        : std::runtime_error(Compose(file, message, bytePosition)),
          file_(std::move(file)),
          bytePosition_(bytePosition) {}

    const std::string& File() const { return file_; }
    std::optional<std::size_t> BytePosition() const { return bytePosition_; }

  private:
    static std::string Compose(const std::string& file, const std::string& message,
                               std::optional<std::size_t> bytePosition) {
        std::string text = file;
        if (bytePosition) text += " (byte " + std::to_string(*bytePosition) + ")";
        return text + ": " + message;
    }

    std::string file_;
    std::optional<std::size_t> bytePosition_;
};

}  // namespace lc
