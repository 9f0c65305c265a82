#include "battle/map/CombineAward_Rrandom.h"

#include <cfenv>
#include <cmath>

namespace lc {

float CombineAward_Rrandom::LastValueFor(const Configs::CombineAward& award, float rate) {
    const float value = award.addAttrBaseValue * rate;
    if (award.addAttrType >= 100) return std::trunc(value);
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10000.0) / 10000.0);
}

}  // namespace lc
