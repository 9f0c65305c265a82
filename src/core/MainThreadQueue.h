#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace lc {

// Hands work from other threads (ad callbacks) to the main thread: queued actions run during
// the frame update, outside the locks. The frame loop calls Update() once per frame.
class MainThreadQueue {
  public:
    using Action = std::function<void()>;
    static constexpr int maxThreads = 8;

    struct DelayedQueueItem {
        double time;  // game time at which to run
        Action action;
    };

    // The current queue, created when needed.
    static MainThreadQueue& Current();
    static void Initialize();
    static bool initialized();

    // From any thread. time 0: the next frame; otherwise the first frame at or after
    // current game time + time.
    static void QueueOnMainThread(Action action, float time = 0.0f);
    // Runs `action` on a worker; blocks the caller while `maxThreads` background actions run.
    // An error thrown by the action is logged and swallowed.
    static void RunAsync(Action action);
    static int numThreads() { return numThreads_.load(); }

    // Main thread, once per frame.
    void Update();
    // Tests: forgets every action not run yet.
    void DropPending();
    std::string TestData() const;

  private:
    void Enqueue(Action action, float time);

    mutable std::mutex actionsMutex_;
    std::vector<Action> _actions;
    std::vector<Action> _currentActions;
    mutable std::mutex delayedMutex_;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<DelayedQueueItem> _currentDelayed;

    static inline std::atomic<int> numThreads_{0};
};

}  // namespace lc
