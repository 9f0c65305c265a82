#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lc {

enum class TextSize { Standard = 0, Large = 1 };

// The player's text size, kept in the preference store: large multiplies every text by 1.15
// for players who find the phone text small. Applied to every text at once.
class TextSizeSetting {
  public:
    static constexpr const char* kPrefsKey = "text_size";
    static constexpr float kLargeScale = 1.15f;

    // Reads the stored choice (standard when absent or unknown) and applies it.
    static void Load();
    static TextSize Current() { return current_; }
    // Stores and applies a choice and tells the listeners; nothing when it is the current one.
    static void Set(TextSize size);
    static float Scale(TextSize size) { return size == TextSize::Large ? kLargeScale : 1.0f; }

    // Listeners run in the order they were added; the id removes one.
    static int AddChanged(std::function<void()> listener);
    static void RemoveChanged(int id);

    // Tests: the size and listeners, to put back after a case.
    struct Saved {
        TextSize size;
        std::vector<std::pair<int, std::function<void()>>> listeners;
    };
    static Saved Save() { return {current_, listeners_}; }
    static void Restore(const Saved& saved) {
        Apply(saved.size);
        listeners_ = saved.listeners;
    }

  private:
    static void Apply(TextSize size);

    static inline TextSize current_ = TextSize::Standard;
    static inline std::vector<std::pair<int, std::function<void()>>> listeners_;
    static inline int nextId_ = 1;
};

}  // namespace lc
