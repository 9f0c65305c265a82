#pragma once

#include <functional>
#include <memory>

#include "engine/scene/NodeRef.h"
#include "engine/tween/Ease.h"

namespace lc::engine {

class Node;
class Sequence;

enum class LoopType { Restart, Yoyo };

// A timed animation. Created through Tweens (which registers it with TweenManager) and then
// configured by chaining: tween->SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).
// Runs on scaled game time unless SetUnscaled(true). A tween whose target node is destroyed is
// killed without its completion callback. Start values are taken when the tween first runs.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Ptr = std::shared_ptr<Tween>;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 = forever
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetTarget(Node* node);
    Tween& SetAutoKill(bool autoKill);  // off: stays after completing, for Restart()
    Tween& OnComplete(std::function<void()> fn);
    // Only shows something and moves no game time: completes at once when nobody watches.
    Tween& SetVisual(bool visual = true);

    void Kill(bool complete = false);
    void Complete();  // jump to the end now (a forever loop ends its current cycle) and kill
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    void Restart();  // back to the start and playing (not after Kill)

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsUnscaled() const { return unscaled_; }
    bool InSequence() const { return parent_ != nullptr; }
    float Duration() const { return duration_; }  // one cycle, without the delay
    float Elapsed() const { return position_; }   // including the delay
    Node* Target() const { return target_.Get(); }
    bool HasTarget() const { return hasTarget_; }
    bool IsVisual() const { return visual_; }

    // Driven by TweenManager (or the owning sequence).
    void Advance(float dt);
    void GotoPosition(float position);  // position including the delay
    float FullDuration() const;         // delay + all loops; huge for forever loops

  protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual void OnFirstRun() {}
    virtual void Evaluate(float cycleTime) = 0;  // 0..duration within one cycle
    virtual void OnLoopReset() {}
    Ease ease_ = Ease::OutQuad;
    float duration_;

  private:
    friend class Sequence;
    void Finish();
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.0f;
    float position_ = 0.0f;
    int lastCycle_ = 0;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool paused_ = false;
    bool killed_ = false;
    bool complete_ = false;
    bool ran_ = false;
    bool hasTarget_ = false;
    bool visual_ = false;
    NodeRef target_;
    Sequence* parent_ = nullptr;
    std::function<void()> onComplete_;
};

}  // namespace lc::engine
