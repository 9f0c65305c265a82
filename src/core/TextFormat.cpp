#include "core/TextFormat.h"

#include <charconv>

namespace lc {

std::string TextFormat::Format(std::string_view txt, std::span<const std::string> args) {
    std::string out;
    out.reserve(txt.size());
    for (size_t i = 0; i < txt.size(); ++i) {
        if (txt[i] == '@') {
            out += '\n';
        } else if (txt[i] == '\\' && i + 1 < txt.size() && txt[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += txt[i];
        }
    }
    return args.empty() ? out : FillPlaceholders(out, args);
}

std::string TextFormat::FillPlaceholders(std::string_view txt, std::span<const std::string> args) {
    std::string out;
    for (size_t i = 0; i < txt.size(); ++i) {
        char c = txt[i];
        if ((c == '{' || c == '}') && i + 1 < txt.size() && txt[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = txt.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inner = txt.substr(i + 1, close - i - 1);
                std::string_view digits = inner.substr(0, inner.find_first_of(",:"));
                size_t index = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                    index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;  // not a placeholder we can fill: kept as written
    }
    return out;
}

}  // namespace lc
