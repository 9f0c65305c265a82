#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/scene/Vec2.h"

namespace lc::engine {

// Everything a layout step reads and writes, as bits: equal keys mean running the step again
// would write the values already there, so the step is skipped.
class LayoutKey {
  public:
    void Clear() { words_.clear(); }
    void Add(std::uint32_t w) { words_.push_back(w); }
    void Add(float f) {
        std::uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        words_.push_back(w);
    }
    void Add(int i) { Add(static_cast<std::uint32_t>(i)); }
    void Add(bool b) { Add(static_cast<std::uint32_t>(b)); }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const void* p) {
        std::uint64_t bits = reinterpret_cast<std::uintptr_t>(p);
        Add(static_cast<std::uint32_t>(bits));
        Add(static_cast<std::uint32_t>(bits >> 32));
    }
    void Add(std::string_view text) {
        Add(static_cast<std::uint32_t>(text.size()));
        for (size_t i = 0; i < text.size(); i += 4) {
            std::uint32_t w = 0;
            std::memcpy(&w, text.data() + i, text.size() - i < 4 ? text.size() - i : 4);
            words_.push_back(w);
        }
    }
    bool operator==(const LayoutKey&) const = default;

  private:
    std::vector<std::uint32_t> words_;
};

}  // namespace lc::engine
