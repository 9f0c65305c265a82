#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Presentation.h"
#include "engine/scene/Node.h"

namespace lc::engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(const Tween::Ptr& tween) {
    if (tween) (advancing_ ? added_ : tweens_).push_back(tween);
}

void TweenManager::Advance(double scaledDt, double unscaledDt) {
    advancing_ = true;
    const bool shown = Presentation::Shown();
    for (size_t i = 0; i < tweens_.size(); ++i) {
        const Tween& peek = *tweens_[i];
        // Paused or kept after completing (a button's press tween waits so for most frames):
        // nothing to step, and no reference taken.
        if (peek.InSequence() || !peek.IsActive() || peek.IsComplete()) continue;
        const bool completeNow = peek.IsVisual() && !shown;
        if (!completeNow && !peek.IsPlaying()) continue;
        Tween::Ptr t = tweens_[i];  // keep alive through its callbacks
        if (completeNow) {
            t->Complete();  // in the order they were made, as their ends would come
            continue;
        }
        t->Advance(static_cast<float>(t->IsUnscaled() ? unscaledDt : scaledDt));
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const Tween::Ptr& t) { return !t->IsActive() || t->InSequence(); });
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
}

void TweenManager::KillTarget(const Node* node, bool complete, bool children) {
    if (!node) return;
    auto copy = tweens_;
    copy.insert(copy.end(), added_.begin(), added_.end());
    for (const Tween::Ptr& t : copy) {
        Node* target = t->Target();
        if (target && (target == node || (children && node->IsAncestorOf(target)))) t->Kill(complete);
    }
}

void TweenManager::KillAll(bool complete) {
    auto copy = tweens_;
    copy.insert(copy.end(), added_.begin(), added_.end());
    for (const Tween::Ptr& t : copy) t->Kill(complete);
    tweens_.clear();
    added_.clear();
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const auto& t : tweens_) n += t->IsActive() && !t->InSequence();
    for (const auto& t : added_) n += t->IsActive() && !t->InSequence();
    return n;
}

bool TweenManager::AnyFinitePlaying() const {
    const auto ends = [](const Tween::Ptr& t) {
        return t->IsPlaying() && !t->InSequence() && t->FullDuration() < std::numeric_limits<float>::max();
    };
    return std::any_of(tweens_.begin(), tweens_.end(), ends) ||
           std::any_of(added_.begin(), added_.end(), ends);
}

}  // namespace lc::engine
