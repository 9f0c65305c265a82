#pragma once

namespace lc::engine {

// Whether anybody watches: off in the balance simulator (and headless runs that ask for it).
// Then purely visual tweens finish at once, with their callbacks, and nodes that only decorate
// are not made; everything that takes game time runs as it always does.
class Presentation {
  public:
    static bool Shown() { return shown_; }
    static void SetShown(bool shown) { shown_ = shown; }

  private:
    static inline bool shown_ = true;
};

}  // namespace lc::engine
