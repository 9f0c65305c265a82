#pragma once

namespace lc {

// The players' group page named in the game settings, opened in the system's browser from the
// lobby and the gift-code screen; a player whose system cannot open it is told so.
class ContactPage {
  public:
    static void Open();
};

}  // namespace lc
