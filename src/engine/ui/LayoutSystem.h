#pragma once

namespace lc::engine {

class Node;

// The layout pass of a frame: content size fitters from the leaves up (so a list's content
// grows with its rows), then layout groups from the top down (so a group sees its final size).
// Inactive subtrees and subtrees without groups or fitters are skipped, and a group or fitter
// whose inputs did not change since it last ran is not run again: a still screen costs a
// comparison per group, whatever changed it (size, text, children, activity, anchors). The
// groups and fitters of the frame's root are kept in a list in pass order, made again only when
// the tree around them changes, so a frame does not walk the nodes between them.
class LayoutSystem {
  public:
    static void Run(Node& root);
    // Lays out a subtree at once (code that needs positions before the frame's pass).
    static void ForceRebuild(Node& root);
};

}  // namespace lc::engine
