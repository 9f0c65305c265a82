#pragma once

#include <filesystem>
#include <functional>

namespace lc::engine {

// Files the player takes out of the game or brings in. On the desktop they stay in the data
// folder, where the player finds them (the screens show the path); the browser build, whose
// folder no one can open, downloads what is offered and brings files in through the page's
// file picker.
class UserFiles {
  public:
    // True when the file was handed to the player (and left the data folder); false when it
    // stays where it was written.
    using Offerer = std::function<bool(const std::filesystem::path& file)>;
    // Puts a file of the player's choice into folder, then calls done (in a later frame, or
    // never when the player chose nothing).
    using Bringer = std::function<void(const std::filesystem::path& folder, std::function<void()> done)>;

    static bool Offer(const std::filesystem::path& file);
    // Without a backend the player drops files into folder themselves: done runs at once.
    static void BringIn(const std::filesystem::path& folder, std::function<void()> done);
    // Empty functions go back to the data folder's own behaviour.
    static void SetBackend(Offerer offerer, Bringer bringer);

    // The backend, to be put back as it was.
    struct State {
        Offerer offerer;
        Bringer bringer;
    };
    static State Current() { return {Backend().offerer, Backend().bringer}; }
    static void Restore(State state) { Backend() = std::move(state); }

  private:
    static State& Backend();
};

}  // namespace lc::engine
