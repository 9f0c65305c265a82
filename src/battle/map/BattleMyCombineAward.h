#pragma once

#include <memory>

#include "config/ConfigsMap.h"

namespace lc {

// One combine award won in the run, with the layer it was won on.
struct BattleMyCombineAward {
    int levelLayer = 0;
    std::shared_ptr<const Configs::CombineAward> combineAward;
};

}  // namespace lc
