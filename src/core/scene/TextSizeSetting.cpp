#include "core/scene/TextSizeSetting.h"

#include <algorithm>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"

namespace lc {

void TextSizeSetting::Load() {
    const int stored = engine::PrefsStore::Instance().GetInt(kPrefsKey, 0);
    Apply(stored == static_cast<int>(TextSize::Large) ? TextSize::Large : TextSize::Standard);
}

void TextSizeSetting::Set(TextSize size) {
    if (size == current_) return;
    engine::PrefsStore::Instance().SetInt(kPrefsKey, static_cast<int>(size));
    Apply(size);
    // A listener may remove itself; run over a copy.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener();
}

void TextSizeSetting::Apply(TextSize size) {
    current_ = size;
    engine::Text::SetSizeScale(Scale(size));
}

int TextSizeSetting::AddChanged(std::function<void()> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void TextSizeSetting::RemoveChanged(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace lc
