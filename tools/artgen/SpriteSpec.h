#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lc::artgen {

// One sprite after its recipe was expanded: every placeholder filled in.
struct SpriteSpec {
    std::string name;
    int width = 0;
    int height = 0;
    std::array<int, 4> border{0, 0, 0, 0};  // nine-slice insets l, t, r, b
    nlohmann::json layers = nlohmann::json::array();
    bool fallback = false;  // dropped quietly when another sprite has the name
};

struct AtlasRecipe {
    std::string name;
    int padding = 2;
    std::vector<SpriteSpec> sprites;
};

}  // namespace lc::artgen
