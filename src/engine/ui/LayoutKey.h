#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/scene/Vec2.h"

namespace lc::engine {

// Everything a layout step reads and writes, as bits: equal keys mean running the step again
// would write the values already there, so the step is skipped. A key is recorded once and then
// matched word by word as the step describes itself again, so an unchanged frame writes nothing.
class LayoutKey {
  public:
    // Records the words added from now on.
    void Clear() {
        words_.clear();
        matching_ = false;
    }
    // Compares the words added from now on with the recorded ones.
    void StartMatch() {
        matching_ = true;
        same_ = true;
        pos_ = 0;
    }
    // After StartMatch: every word added equals the recorded one, and none is missing.
    bool Matched() const { return same_ && pos_ == words_.size(); }

    void Add(std::uint32_t w) {
        if (!matching_) {
            words_.push_back(w);
            return;
        }
        same_ = same_ && pos_ < words_.size() && words_[pos_] == w;
        ++pos_;
    }
    void Add(float f) {
        std::uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        Add(w);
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
    // The size, then the bytes in whole words padded with zeros; copied and compared in one go.
    void Add(std::string_view text) {
        Add(static_cast<std::uint32_t>(text.size()));
        const size_t n = (text.size() + 3) / 4;
        if (!matching_) {
            const size_t at = words_.size();
            words_.resize(at + n, 0);
            if (n) std::memcpy(words_.data() + at, text.data(), text.size());
            return;
        }
        same_ = same_ && pos_ + n <= words_.size() &&
                (n == 0 || std::memcmp(words_.data() + pos_, text.data(), text.size()) == 0);
        pos_ += n;
    }

  private:
    std::vector<std::uint32_t> words_;
    size_t pos_ = 0;
    bool matching_ = false;
    bool same_ = true;
};

}  // namespace lc::engine
