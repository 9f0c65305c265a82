#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lc {

// Invariant number and boolean texts of the saved profile: shortest round-trip decimal text of
// the value's own precision ("1E+17", "1E-05" only for very large or tiny magnitudes); booleans
// "True"/"False"; non-finite values "NaN", "Infinity",
// "-Infinity".
class SaveNumberText {
  public:
    static std::string Format(std::int64_t v);
    static std::string Format(int v) { return Format(static_cast<std::int64_t>(v)); }
    static std::string Format(float v);
    static std::string Format(double v);
    static std::string Format(bool v) { return v ? "True" : "False"; }

    // Parsers accept surrounding blanks and a leading '+'; anything else that is not the whole
    // number gives no value.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "True"/"False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace lc
