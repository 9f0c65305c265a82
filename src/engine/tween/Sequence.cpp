#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace lc::engine {

void Sequence::Adopt(const Tween::Ptr& tween, float start) {
    if (!tween || tween->parent_) return;
    tween->parent_ = this;
    float span =
        std::min(tween->FullDuration(), tween->delay_ + tween->duration_ * std::max(tween->loops_, 1));
    items_.push_back({tween, start, span, -1.0f});
    lastStart_ = start;
    duration_ = std::max(duration_, start + span);
}

Sequence& Sequence::Append(const Tween::Ptr& tween) {
    Adopt(tween, duration_);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween::Ptr& tween) {
    Adopt(tween, std::max(time, 0.0f));
    return *this;
}

Sequence& Sequence::Join(const Tween::Ptr& tween) {
    Adopt(tween, lastStart_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration_, std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    callbacks_.push_back({std::max(time, 0.0f), std::move(fn)});
    duration_ = std::max(duration_, time);
    return *this;
}

void Sequence::Evaluate(float cycleTime) {
    float t = duration_ > 0 ? Easing::Evaluate(ease_, cycleTime / duration_) * duration_ : cycleTime;
    if (t < last_) {
        // Going back (yoyo, restart): undo later tweens first so earlier ones win.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            float local = std::clamp(t - it->start, 0.0f, it->span);
            if (it->position > local) {
                it->tween->GotoPosition(local);
                it->position = t < it->start ? -1.0f : local;
            }
        }
    } else {
        for (Item& item : items_) {
            if (t < item.start) continue;
            float local = std::min(t - item.start, item.span);
            if (local == item.position) continue;
            item.tween->GotoPosition(local);
            bool reachedEnd = local >= item.span && item.position < item.span;
            item.position = local;
            if (reachedEnd && item.tween->onComplete_) {
                auto fn = item.tween->onComplete_;
                fn();
            }
        }
        auto due = callbacks_;  // callbacks may extend the sequence
        for (const Callback& c : due) {
            if (c.time > last_ && c.time <= t) c.fn();
        }
    }
    last_ = t;
}

void Sequence::OnLoopReset() {
    Evaluate(0.0f);
    for (Item& item : items_) item.position = -1.0f;
    last_ = -1.0f;
}

}  // namespace lc::engine
