#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace lc::engine {

int ImmediateGui::Add(Pass pass) {
    passes_.emplace_back(nextId_, std::move(pass));
    return nextId_++;
}

void ImmediateGui::Remove(int id) {
    std::erase_if(passes_, [id](const auto& p) { return p.first == id; });
}

void ImmediateGui::RunAll() {
    // A pass may remove itself (its component hidden from a button); run over a copy.
    const auto passes = passes_;
    for (const auto& [id, pass] : passes) pass();
}

void ImmediateGui::RequestGlyphs(std::string_view utf8) {
    bool added = false;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t cp = Utf8::Next(utf8, pos);
        if (cp < 0x80) continue;
        const std::string_view one = utf8.substr(start, pos - start);
        if (glyphs_.find(one) == std::string::npos) {
            glyphs_ += one;
            added = true;
        }
    }
    if (added) ++fontGeneration_;
}

void ImmediateGui::SetFontPixels(int pixels) {
    if (pixels <= 0 || pixels == fontPixels_) return;
    fontPixels_ = pixels;
    ++fontGeneration_;
}

}  // namespace lc::engine
