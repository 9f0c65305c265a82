#pragma once

#include <cstdint>

namespace lc::engine {

class Node;

// The layout pass of a frame: content size fitters from the leaves up (so a list's content
// grows with its rows), then layout groups from the top down (so a group sees its final size).
// Only groups and fitters marked dirty are looked at: a rectangle, a child list, an activity or
// a component that one of them reads marks it when it changes. A dirty one whose inputs turn out
// unchanged since it last ran is not run again. The groups and fitters of the frame's root are
// kept in a list in pass order, made again only when the tree around them changes (then, and
// when the text size or the measurer changes, every one of them looks again); a frame in which
// nothing was marked costs a comparison.
class LayoutSystem {
  public:
    static void Run(Node& root);
    // Lays out a subtree at once (code that needs positions before the frame's pass).
    static void ForceRebuild(Node& root);
    // A group or fitter became dirty.
    static void NoteDirty() { ++dirtyMarks_; }

  private:
    static inline std::uint64_t dirtyMarks_ = 0;
};

}  // namespace lc::engine
