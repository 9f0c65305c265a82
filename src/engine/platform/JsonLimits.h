#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lc::engine {

// Limits every JSON reader shares: nesting far deeper than any of our files would overflow the
// stack of the code that walks the value (printing, converting, destroying), so it is refused
// when read.
class JsonLimits {
  public:
    // Our deepest file nests well under 16 levels.
    static constexpr int kMaxDepth = 64;

    static std::string TooDeepText() {
        return "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
    }

    // The parser takes a NUL byte for the end of the text, so "{...}" + NUL + garbage would
    // read as the first part alone. The error names the byte offset (from 0), or "" for none.
    static std::string NulByteText(std::string_view text) {
        const std::size_t at = text.find('\0');
        if (at == std::string_view::npos) return "";
        return "a NUL byte at offset " + std::to_string(at);
    }

    // Parses `text` into `out` (nlohmann::json or ordered_json). False with `error` (the
    // parser's message, the depth or a NUL byte) when it is not JSON or nests too deeply.
    template <typename Json>
    [[nodiscard]] static bool Parse(std::string_view text, Json& out, std::string* error) {
        if (std::string nul = NulByteText(text); !nul.empty()) {
            if (error) *error = std::move(nul);
            out = Json();
            return false;
        }
        bool tooDeep = false;
        const typename Json::parser_callback_t limit = [&tooDeep](int depth,
                                                                  typename Json::parse_event_t event, Json&) {
            const bool opens =
                event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            if (opens && depth >= kMaxDepth) tooDeep = true;
            return !tooDeep;
        };
        try {
            out = Json::parse(text, limit, true);
        } catch (const typename Json::exception& e) {
            if (error) *error = tooDeep ? TooDeepText() : std::string(e.what());
            out = Json();
            return false;
        }
        if (tooDeep) {
            if (error) *error = TooDeepText();
            out = Json();
            return false;
        }
        return true;
    }

    // A value for an error message: numbers, booleans and short strings as written, anything
    // else by its kind, so a message never prints (or recurses through) a whole tree.
    template <typename Json>
    static std::string Describe(const Json& v) {
        if (v.is_string()) {
            const std::string& s = v.template get_ref<const std::string&>();
            if (s.size() <= 40) return v.dump();
            return "a string of " + std::to_string(s.size()) + " bytes";
        }
        if (v.is_primitive()) return v.dump();
        return std::string(v.is_object() ? "an object" : "an array") + " of " + std::to_string(v.size()) +
               " elements";
    }
};

}  // namespace lc::engine
