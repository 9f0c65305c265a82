#include "engine/ui/LineBreaks.h"

#include <linebreak.h>

namespace lc::engine {

std::vector<bool> LineBreaks::Before(std::string_view text) {
    [[maybe_unused]] static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    std::vector<bool> before(text.size() + 1, false);
    if (text.empty()) return before;
    std::vector<char> after(text.size());  // the library's answer for the place after each byte
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "zh", after.data());
    for (size_t i = 0; i + 1 < text.size(); ++i)
        before[i + 1] = after[i] == LINEBREAK_ALLOWBREAK || after[i] == LINEBREAK_MUSTBREAK;
    return before;
}

}  // namespace lc::engine
