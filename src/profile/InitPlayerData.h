#pragma once

namespace lc {

// The launch step that brings the profile up: load it; for a new player (nothing stored) set
// the starting values and store them at once; then rebuild the heroes' lobby numbers. Run at
// start-up and again after the player's data is cleared. A reader beside a running game passes
// `storeNewPlayer` false: a new player is set up in memory only.
void InitPlayerData(bool storeNewPlayer = true);

}  // namespace lc
