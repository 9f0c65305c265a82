#pragma once

namespace lc {

// A malus an opponent's skill put on a fighter. valueOrRate exactly 1 means debuffValue is flat.
struct DebuffData {
    int skillID = 0;
    int type = 0;  // attribute id
    float valueOrRate = 0.0f;
    double debuffValue = 0.0;

    bool IsFlat() const { return valueOrRate == 1.0f; }
};

}  // namespace lc
