#pragma once

#include <optional>

namespace lc {

// Clamp bounds of an attribute id from the Attribute table, as single-precision numbers.
class AttributeLimits {
  public:
    struct Bounds {
        float min = 0.0f;
        float max = 0.0f;  // a table max of 0 reads as the largest 32-bit signed integer
    };

    // None (with an error log) when the table lacks the id.
    static std::optional<Bounds> Get(int attributeId);
};

}  // namespace lc
