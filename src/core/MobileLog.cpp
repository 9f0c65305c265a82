#include "core/MobileLog.h"

#include <charconv>

namespace lc {

std::string MobileLog::Format(std::string_view str, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        if ((c == '{' || c == '}') && i + 1 < str.size() && str[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = str.find('}', i);
            std::size_t index = 0;
            if (close != std::string_view::npos) {
                const auto [end, ec] = std::from_chars(str.data() + i + 1, str.data() + close, index);
                if (ec == std::errc() && end == str.data() + close && close > i + 1 && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(c);  // not a placeholder we can fill: kept as written
    }
    return out;
}

}  // namespace lc
