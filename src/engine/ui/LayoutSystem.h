#pragma once

namespace lc::engine {

class Node;

// The layout pass of a frame: content size fitters from the leaves up (so a list's content
// grows with its rows), then layout groups from the top down (so a group sees its final size).
// Inactive subtrees and subtrees without groups or fitters are skipped, and a group or fitter
// whose inputs did not change since it last ran is not run again: a still screen costs a
// comparison per group, whatever changed it (size, text, children, activity, anchors).
class LayoutSystem {
  public:
    static void Run(Node& root);
    // Lays out a subtree at once (code that needs positions before the frame's pass).
    static void ForceRebuild(Node& root) { Run(root); }
};

}  // namespace lc::engine
