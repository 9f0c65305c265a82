#include "core/XTimer.h"

#include <algorithm>

#include "engine/platform/GameTime.h"

namespace lc {

XTimer::TimerAction::TimerAction(XTimer* owner, float countdown, int invokeCountMax, Callback cb)
    : owner_(owner),
      invokeCountMaxToZero_(invokeCountMax),
      invokeCountMax_(invokeCountMax),
      countdown_(countdown),
      countdownMax_(countdown),
      onTimerEndAction_(std::move(cb)) {}

void XTimer::TimerAction::UpdateTime() {
    UpdateTime(static_cast<float>(engine::GameTime::DeltaTime()));
}

void XTimer::TimerAction::UpdateTime(float dt) {
    if (cancelled_) return;
    countdown_ -= dt;
    if (countdown_ <= 0.0f) {
        const float overshoot = countdown_;
        Invoke();
        // After Invoke, so a period changed inside the callback applies to the next one. The
        // step's time past the due moment counts toward it, so a period does not round up to
        // whole steps (a repeating skill would fire more slowly at a higher game speed).
        countdown_ = countdownMax_ + overshoot;
    }
}

void XTimer::TimerAction::Invoke() {
    if (cancelled_) return;
    ++invokeCountZeroToMax_;
    --invokeCountMaxToZero_;
    if (onTimerEndAction_) {
        invoking_ = true;
        onTimerEndAction_(*this);
        invoking_ = false;
        if (cancelled_) onTimerEndAction_ = nullptr;  // the callback cancelled its own timer
    }
    if (invokeCountMax_ > 0 && invokeCountMax_ == invokeCountZeroToMax_) Cancel();
}

void XTimer::TimerAction::Cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    if (!invoking_) onTimerEndAction_ = nullptr;  // not while it runs: it owns its captures
    if (owner_) owner_->Detach(this);
}

void XTimer::TimerAction::UpdateCountDownMax(float countdownMax, bool isResetCountdown) {
    countdownMax_ = countdownMax;
    if (isResetCountdown) countdown_ = countdownMax;
}

XTimer::~XTimer() {
    for (const Timer& t : timers_)
        if (t) t->owner_ = nullptr;
}

XTimer::Timer XTimer::In(float countdown, TimerAction::Callback onTimerEndAction) {
    return In(countdown, 0, std::move(onTimerEndAction));
}

XTimer::Timer XTimer::In(float countdown, int invokeCountMax, TimerAction::Callback onTimerEndAction) {
    countdown = std::clamp(countdown, kMinCountdown, kMaxCountdown);
    Timer timer(new TimerAction(this, countdown, invokeCountMax, std::move(onTimerEndAction)));
    if (updating_) {
        timer->bornInPass_ = pass_;
        // A timer made by one that this pass made itself waits for the next pass: otherwise a
        // chain of timers shorter than the step (a high game speed) never lets the pass end.
        if (stepping_ && stepping_->bornInPass_ == pass_) timer->heldInPass_ = pass_;
    }
    timers_.push_back(timer);
    return timer;
}

void XTimer::Update() {
    Update(static_cast<float>(engine::GameTime::DeltaTime()));
}

void XTimer::Update(float dt) {
    ++updating_;
    ++pass_;
    // By position, re-reading the length: a timer made by a callback is stepped in this pass,
    // unless its maker was made in this pass too.
    for (std::size_t i = 0; i < timers_.size();) {
        Timer timer = timers_[i];  // keeps it alive while its callback runs
        if (timer && timer->heldInPass_ != pass_) {
            TimerAction* outer = stepping_;
            stepping_ = timer.get();
            timer->UpdateTime(dt);
            stepping_ = outer;
        }
        if (i < timers_.size() && !timers_[i])
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (--updating_ == 0) std::erase(timers_, nullptr);
}

void XTimer::Detach(TimerAction* timer) {
    const auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.get() == timer; });
    if (it == timers_.end()) return;
    timer->owner_ = nullptr;
    if (updating_)
        it->reset();  // keep positions stable while a pass walks the list
    else
        timers_.erase(it);
}

void XTimer::Remove(const Timer& timer) {
    if (timer) timer->Cancel();
}

void XTimer::RemoveAll() {
    const std::vector<Timer> all = timers_;
    for (const Timer& t : all)
        if (t) t->Cancel();
    timers_.clear();
}

std::size_t XTimer::Count() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t; }));
}

}  // namespace lc
