#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace lc {

// Countdown timers stepped by the battle screen once per frame with the scaled frame time, so
// they stand still while that screen is hidden. Main thread only.
class XTimer : public Singleton<XTimer> {
  public:
    static constexpr float kMinCountdown = 0.003921569f;  // 1/255 s
    static constexpr float kMaxCountdown = 65535.0f;

    class TimerAction {
      public:
        using Callback = std::function<void(TimerAction&)>;

        int invokeCountZeroToMax() const { return invokeCountZeroToMax_; }
        int invokeCountMaxToZero() const { return invokeCountMaxToZero_; }
        int invokeCountMax() const { return invokeCountMax_; }
        float countdown() const { return countdown_; }
        float countdownMax() const { return countdownMax_; }
        bool IsCancelled() const { return cancelled_; }

        // One frame: counts down by the game-time step; at 0 or below fires and restarts.
        void UpdateTime();
        void UpdateTime(float dt);
        void Invoke();
        // Never fires again; leaves the timer list.
        void Cancel();
        void UpdateCountDownMax(float countdownMax, bool isResetCountdown);
        void ResetCountdown() { countdown_ = countdownMax_; }

      private:
        friend class XTimer;
        TimerAction(XTimer* owner, float countdown, int invokeCountMax, Callback cb);

        XTimer* owner_;
        int invokeCountZeroToMax_ = 0;
        int invokeCountMaxToZero_;
        int invokeCountMax_;
        float countdown_;
        float countdownMax_;
        Callback onTimerEndAction_;
        bool cancelled_ = false;
        bool invoking_ = false;
        std::uint64_t bornInPass_ = 0;  // the pass that made it, 0 outside a pass
        std::uint64_t heldInPass_ = 0;  // the pass that must not step it
    };
    using Timer = std::shared_ptr<TimerAction>;

    XTimer() = default;
    ~XTimer() override;

    // A repeating timer with no firing limit.
    Timer In(float countdown, TimerAction::Callback onTimerEndAction);
    // A timer that stops after `invokeCountMax` firings (0 or less: unlimited).
    Timer In(float countdown, int invokeCountMax, TimerAction::Callback onTimerEndAction);

    void Update();  // the scaled frame time of GameTime
    void Update(float dt);
    void Remove(const Timer& timer);
    void RemoveAll();

    std::size_t Count() const;  // live timers in the list
    const std::vector<Timer>& listUpdateAction() const { return timers_; }

  private:
    void Detach(TimerAction* timer);

    std::vector<Timer> timers_;  // in order of creation; an empty slot is a timer cancelled mid-pass
    int updating_ = 0;
    std::uint64_t pass_ = 0;
    TimerAction* stepping_ = nullptr;  // the timer being stepped by the current pass
};

}  // namespace lc
