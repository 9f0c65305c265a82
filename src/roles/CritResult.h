#pragma once

namespace lc {

struct CritResult {
    bool isCrit = false;
    double baseAtk = 0.0;  // the amount the roll was made on
    double critAtk = 0.0;  // 0 when not critical
};

}  // namespace lc
