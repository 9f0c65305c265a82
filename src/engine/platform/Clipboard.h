#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lc::engine {

// The system clipboard for text. Without a window (headless runs, tests) it is a text kept in
// memory; a window installs the system's own.
class Clipboard {
  public:
    using Setter = std::function<bool(const std::string&)>;
    using Getter = std::function<std::optional<std::string>()>;

    [[nodiscard]] static bool SetText(const std::string& text);
    // None when the clipboard holds no text.
    static std::optional<std::string> GetText();
    // Empty functions go back to the in-memory clipboard.
    static void SetBackend(Setter setter, Getter getter);

    // The backend and the in-memory text together, to be put back as they were.
    struct State {
        Setter setter;
        Getter getter;
        std::optional<std::string> held;
    };
    static State Current();
    static void Restore(State state);
};

}  // namespace lc::engine
