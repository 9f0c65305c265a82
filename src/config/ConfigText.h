#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lc::config_text {

// The whole file as UTF-8 text without a leading byte-order mark; none when unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes the text as UTF-8 without byte-order mark; false on failure.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, const std::string& text);
// The second line of a text ("" when there is none), without its line break.
std::string SecondLine(const std::string& text);

}  // namespace lc::config_text
