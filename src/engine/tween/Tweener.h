#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace lc::engine {

// A tween of one value: `start` takes the start values when it first runs, `apply` sets the
// value for an eased progress (0..1, may overshoot with back/elastic curves).
class Tweener : public Tween {
  public:
    Tweener(float duration, std::function<void()> start, std::function<void(float)> apply)
        : Tween(duration), start_(std::move(start)), apply_(std::move(apply)) {}

  protected:
    void OnFirstRun() override {
        if (start_) start_();
    }
    void Evaluate(float cycleTime) override {
        float t = duration_ > 0 ? cycleTime / duration_ : 1.0f;
        if (apply_) apply_(Easing::Evaluate(ease_, t));
    }

  private:
    std::function<void()> start_;
    std::function<void(float)> apply_;
};

}  // namespace lc::engine
