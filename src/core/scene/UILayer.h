#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lc {

// Screen layers, drawn in this order: full screens, pop-up panels, prompts above everything.
enum class UILayer { Normal = 0, Pop = 1, Top = 2 };

inline constexpr std::array<UILayer, 3> kAllUILayers{UILayer::Normal, UILayer::Pop, UILayer::Top};

constexpr std::string_view ToString(UILayer layer) {
    switch (layer) {
        case UILayer::Normal:
            return "Normal";
        case UILayer::Pop:
            return "Pop";
        case UILayer::Top:
            return "Top";
    }
    return "Normal";
}

inline std::optional<UILayer> UILayerFromName(std::string_view name) {
    for (UILayer l : kAllUILayers)
        if (ToString(l) == name) return l;
    return std::nullopt;
}

}  // namespace lc
