#pragma once

namespace lc {

enum class LevelGridState : int {
    None = 0,     // not reachable now
    CanGo = 1,    // the hero may attack this cell next
    Current = 2,  // being fought
    Kill = 3,     // cleared
    Award = 4,    // declared; no rule sets it
};

}  // namespace lc
