#pragma once

#include <cstdint>
#include <limits>

namespace lc {

// Sums and sizes of balances and stacks that stop at the type's limits instead of wrapping:
// an edited save or a long series of rewards must never turn a fortune negative.
class SaturatingMath {
  public:
    template <typename I>
    static constexpr I Add(I a, I b) {
        I out{};
        if (!__builtin_add_overflow(a, b, &out)) return out;
        return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
    }

    template <typename I>
    static constexpr I Sub(I a, I b) {
        I out{};
        if (!__builtin_sub_overflow(a, b, &out)) return out;
        return b < 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
    }

    template <typename I>
    static constexpr I Mul(I a, I b) {
        I out{};
        if (!__builtin_mul_overflow(a, b, &out)) return out;
        return (a < 0) != (b < 0) ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
    }

    // |v|, with the most negative value giving the largest positive one.
    template <typename I>
    static constexpr I Abs(I v) {
        if (v >= 0) return v;
        return v == std::numeric_limits<I>::min() ? std::numeric_limits<I>::max() : -v;
    }

    // A floating amount (a settlement at a rate) as a whole number, truncated toward zero and
    // held inside the type; NaN gives 0.
    template <typename I>
    static I FromDouble(double v) {
        if (!(v == v)) return 0;
        if (v >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
        if (v <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
        return static_cast<I>(v);
    }
};

}  // namespace lc
