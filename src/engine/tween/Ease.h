#pragma once

#include <optional>
#include <string_view>

namespace lc::engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

class Easing {
  public:
    // Eased progress for t in [0, 1]; 0 -> 0 and 1 -> 1 for every curve.
    static float Evaluate(Ease ease, float t);
    static std::optional<Ease> FromName(std::string_view name);  // "OutBack", "Linear", ...
};

}  // namespace lc::engine
