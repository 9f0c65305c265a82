#include "roles/AttackTime.h"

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
    atkCD = atkIntervalTime;
}

}  // namespace lc
