#include "roles/AttackTime.h"

#include <algorithm>

namespace lc {

bool AttackTime::UpdateAtkCD(float deltaTime) {
    if (isCanAtk) return true;
    atkCD -= deltaTime;
    if (atkCD <= 0.0f) {
        isCanAtk = true;
        return true;
    }
    return false;
}

void AttackTime::Reset() {
    isCanAtk = false;
    atkStart = false;
    // The part of the last step past the moment the timer ran out counts toward the next interval:
    // dropped, every interval would round up to whole steps, and a larger step (a higher game
    // speed, the simulator's) would attack more slowly than a small one.
    atkCD = atkIntervalTime + std::min(atkCD, 0.0f);
}

}  // namespace lc
