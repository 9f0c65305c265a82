#pragma once

#include <functional>
#include <map>
#include <string>

#include "Synth.h"

namespace lc::sfxgen {

// Every clip the game plays, as a small synthesis recipe.
class ClipBook {
  public:
    struct Clip {
        bool music = false;
        std::function<Synth()> make;
    };
    static const std::map<std::string, Clip>& All();

  private:
    static Synth LobbyLoop();
    static Synth BattleLoop();
};

}  // namespace lc::sfxgen
