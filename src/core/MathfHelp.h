#pragma once

namespace lc {

class MathfHelp {
  public:
    // min when value < min, else max when value > max, else value.
    static double Clamp(double value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};

}  // namespace lc
