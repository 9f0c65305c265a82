#pragma once

#include <string>

namespace lc {

// Invariant text of a floating-point number: the shortest digits that read back to the same
// value of its own precision, as plain decimals ("100000", "0.0001"); "1E+17" and "1E-05" only
// past the type's round-trip digits or below 0.0001. "NaN", "Infinity", "-Infinity".
class InvariantNumber {
  public:
    static std::string Format(float v);
    static std::string Format(double v);
    // Fixed decimals ("F1", "0.00" display formats): the exact value rounded to `decimals`
    // places, exact halves away from zero (28.25 -> "28.3"; printf would give "28.2").
    static std::string Fixed(double v, int decimals);
    // At most `decimals` places, no trailing zeros and no "-0" (29.40000002 -> "29.4", 42 -> "42"):
    // a general format for numbers that carry single-precision noise.
    static std::string Trimmed(double v, int decimals);
};

}  // namespace lc
