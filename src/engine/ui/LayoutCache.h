#pragma once

#include "engine/ui/LayoutKey.h"

namespace lc::engine {

// The key of a layout step's last run: the step runs again only when its key changed. A copied
// component starts without one, so a copy lays itself out on its first pass. The dirty flag says
// whether anything the step reads may have changed since it last looked: the layout pass looks
// only at dirty steps.
class LayoutCache {
  public:
    LayoutCache() = default;
    LayoutCache(const LayoutCache&) {}
    LayoutCache& operator=(const LayoutCache&) {
        valid_ = false;
        dirty_ = true;
        return *this;
    }

    bool Dirty() const { return dirty_; }
    // True when it was clean.
    bool MarkDirty() {
        const bool was = dirty_;
        dirty_ = true;
        return !was;
    }

    // describe(key) appends what the step reads and writes and returns false when it cannot
    // describe all of it (then the step runs every time). True when run() ran.
    template <class Describe, class Run>
    bool RunIfChanged(const Describe& describe, const Run& run) {
        if (valid_) {
            done_.StartMatch();
            if (describe(done_) && done_.Matched()) {
                dirty_ = false;
                return false;
            }
        }
        run();
        done_.Clear();
        valid_ = describe(done_);
        dirty_ = false;  // what the step wrote itself does not make it look again
        return true;
    }

  private:
    LayoutKey done_;
    bool valid_ = false;
    bool dirty_ = true;
};

}  // namespace lc::engine
