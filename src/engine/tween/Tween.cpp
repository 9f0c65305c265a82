#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace lc::engine {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(Node* node) {
    target_ = node ? node->Ref() : NodeRef{};
    hasTarget_ = node != nullptr;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::SetVisual(bool visual) {
    visual_ = visual;
    return *this;
}

float Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::max();
    return delay_ + duration_ * loops_;
}

void Tween::GotoPosition(float position) {
    if (hasTarget_ && !target_.Get()) {
        killed_ = true;  // the target is gone: stop quietly
        return;
    }
    position_ = position;
    if (position < delay_) {
        if (ran_) Evaluate(0.0f);
        return;
    }
    if (!ran_) {
        ran_ = true;
        OnFirstRun();
    }
    float q = position - delay_;
    int cycle = 0;
    float local = duration_;
    if (duration_ > 0) {
        cycle = static_cast<int>(std::floor(q / duration_));
        local = q - cycle * duration_;
        if (loops_ > 0 && cycle >= loops_) {
            cycle = loops_ - 1;
            local = duration_;
        }
    } else if (loops_ > 0) {
        cycle = loops_ - 1;
    }
    bool yoyo = loopType_ == LoopType::Yoyo;
    if (cycle > lastCycle_ && !yoyo) {
        Evaluate(duration_);  // finish the cycle that just ended before starting over
        OnLoopReset();
    }
    lastCycle_ = cycle;
    if (yoyo && cycle % 2 == 1) local = duration_ - local;
    Evaluate(local);
}

void Tween::Advance(float dt) {
    if (killed_ || paused_ || complete_) return;
    float next = position_ + dt;
    GotoPosition(loops_ > 0 ? std::min(next, FullDuration()) : next);
    if (!killed_ && loops_ > 0 && position_ >= FullDuration()) Finish();
}

void Tween::Finish() {
    complete_ = true;
    if (onComplete_) {
        auto fn = onComplete_;  // the callback may replace or kill this tween
        fn();
    }
    if (autoKill_ && !parent_) killed_ = true;
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    if (loops_ > 0) {
        GotoPosition(FullDuration());
    } else {
        if (!ran_) {
            ran_ = true;
            OnFirstRun();
        }
        Evaluate(loopType_ == LoopType::Yoyo && lastCycle_ % 2 == 1 ? 0.0f : duration_);
    }
    if (killed_) return;
    Finish();
    killed_ = true;
}

void Tween::Kill(bool complete) {
    if (complete) Complete();
    killed_ = true;
}

void Tween::Restart() {
    if (killed_) return;
    complete_ = false;
    paused_ = false;
    if (ran_) {
        lastCycle_ = 0;
        OnLoopReset();
        position_ = 0;
        if (delay_ <= 0) Evaluate(0.0f);
    }
    position_ = 0;
}

}  // namespace lc::engine
