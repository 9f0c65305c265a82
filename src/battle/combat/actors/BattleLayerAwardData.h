#pragma once

#include <string>

namespace lc {

// One bonus offered at the end of a layer.
struct BattleLayerAwardData {
    int type = 0;         // attribute id; 13 = revives
    bool isRate = false;  // value is a percentage of the attribute
    float value = 0.0f;
    std::string iconName;
    std::string info;  // language key of the card text; "{0}" is replaced by value
};

}  // namespace lc
