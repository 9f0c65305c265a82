#pragma once

namespace lc {

// A bonus created by a fighter's own skill. valueOrRate exactly 1 means buffValue is flat.
struct BuffData {
    int skillID = 0;
    int type = 0;  // attribute id
    float valueOrRate = 0.0f;
    double buffValue = 0.0;

    bool IsFlat() const { return valueOrRate == 1.0f; }
};

}  // namespace lc
