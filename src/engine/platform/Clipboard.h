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
    using Received = std::function<void(std::optional<std::string>)>;
    // Asks for the clipboard's text and hands it to the callback when it comes (a browser
    // answers later, and only if the player allows it).
    using Requester = std::function<void(Received)>;

    [[nodiscard]] static bool SetText(const std::string& text);
    // None when the clipboard holds no text.
    static std::optional<std::string> GetText();
    // The text for a paste: at once from GetText, unless a requester answers later.
    static void RequestText(Received done);
    // Empty functions go back to the in-memory clipboard.
    static void SetBackend(Setter setter, Getter getter);
    // An empty function goes back to answering at once.
    static void SetRequester(Requester requester);

    // The backend and the in-memory text together, to be put back as they were.
    struct State {
        Setter setter;
        Getter getter;
        Requester requester;
        std::optional<std::string> held;
    };
    static State Current();
    static void Restore(State state);
};

}  // namespace lc::engine
