#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace lc::engine {

// Tweens and callbacks on one timeline. Append puts a tween after everything so far, Insert
// at a given time; AppendInterval adds a pause; callbacks run when the timeline passes their
// time. A tween added to a sequence is run by the sequence, not by the manager. The sequence
// is linear unless given an ease.
class Sequence : public Tween {
  public:
    Sequence() : Tween(0.0f) { ease_ = Ease::Linear; }

    Sequence& Append(const Tween::Ptr& tween);
    Sequence& Insert(float time, const Tween::Ptr& tween);
    Sequence& Join(const Tween::Ptr& tween);  // at the start of the last appended tween
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

  protected:
    void Evaluate(float cycleTime) override;
    void OnLoopReset() override;

  private:
    struct Item {
        Tween::Ptr tween;
        float start = 0.0f;
        float span = 0.0f;
        float position = -1.0f;  // last position given to the child; -1 = not reached
    };
    struct Callback {
        float time;
        std::function<void()> fn;
    };
    void Adopt(const Tween::Ptr& tween, float start);
    std::vector<Item> items_;
    std::vector<Callback> callbacks_;
    float lastStart_ = 0.0f;
    float last_ = -1.0f;
};

}  // namespace lc::engine
