#pragma once

namespace lc {

// Attack cycle of one fighter: counts down the time until the next normal attack may start.
class AttackTime {
  public:
    float atkIntervalTime = 0.0f;
    float atkCD = 0.0f;
    bool isCanAtk = true;  // a fresh timer allows an attack at once
    bool atkStart = false;

    bool UpdateAtkCD(float deltaTime);
    void Reset();
};

}  // namespace lc
