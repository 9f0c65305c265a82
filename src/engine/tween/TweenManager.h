#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace lc::engine {

// Runs every registered tween once per frame, after the components' Update. Tweens created
// while it runs (in callbacks) start on the next frame. Killed and finished tweens are dropped.
// When nobody watches (Presentation), visual tweens complete on their first frame.
class TweenManager {
  public:
    static TweenManager& Instance();

    void Add(const Tween::Ptr& tween);
    void Advance(double scaledDt, double unscaledDt);
    // Kills every tween whose target is node (or below it, with children).
    void KillTarget(const Node* node, bool complete = false, bool children = false);
    void KillAll(bool complete = false);
    size_t ActiveCount() const;
    // True while a playing tween will end by itself (forever loops and paused tweens do not
    // count): an opening animation is still under way.
    bool AnyFinitePlaying() const;

  private:
    std::vector<Tween::Ptr> tweens_;
    std::vector<Tween::Ptr> added_;
    bool advancing_ = false;
};

}  // namespace lc::engine
