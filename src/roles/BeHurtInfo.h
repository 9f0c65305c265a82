#pragma once

namespace lc {

// Report of one received hit.
struct BeHurtInfo {
    // 0 normal hit; the skill id for skill damage; -1 reflected onto the hero, 0 onto the monster.
    int attackType = 0;
    double lastDamage = 0.0;
    double reflectDamage = 0.0;
    bool isCrit = false;
    bool isDodge = false;
};

}  // namespace lc
