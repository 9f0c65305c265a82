#pragma once

#include "engine/ui/LayoutKey.h"

namespace lc::engine {

// The key of a layout step's last run: the step runs again only when its key changed. A copied
// component starts without one, so a copy lays itself out on its first pass.
class LayoutCache {
  public:
    LayoutCache() = default;
    LayoutCache(const LayoutCache&) {}
    LayoutCache& operator=(const LayoutCache&) {
        valid_ = false;
        return *this;
    }

    // describe(key) appends what the step reads and writes and returns false when it cannot
    // describe all of it (then the step runs every time). True when run() ran.
    template <class Describe, class Run>
    bool RunIfChanged(const Describe& describe, const Run& run) {
        if (valid_) {
            done_.StartMatch();
            if (describe(done_) && done_.Matched()) return false;
        }
        run();
        done_.Clear();
        valid_ = describe(done_);
        return true;
    }

  private:
    LayoutKey done_;
    bool valid_ = false;
};

}  // namespace lc::engine
