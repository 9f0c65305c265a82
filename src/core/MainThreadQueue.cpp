#include "core/MainThreadQueue.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/WorkerPool.h"

namespace lc {

namespace {

std::once_flag createOnce;
MainThreadQueue* current = nullptr;  // lives for the program

void RunLogged(const MainThreadQueue::Action& action, const char* where) {
    try {
        if (action) action();
    } catch (const std::exception& e) {
        LC_LOG_ERROR(General, std::string(where) + " action failed: " + e.what());
    } catch (...) {
        LC_LOG_ERROR(General, std::string(where) + " action failed with an unknown error");
    }
}

}  // namespace

MainThreadQueue& MainThreadQueue::Current() {
    Initialize();
    return *current;
}

void MainThreadQueue::Initialize() {
    std::call_once(createOnce, [] { current = new MainThreadQueue(); });
}

bool MainThreadQueue::initialized() {
    return current != nullptr;
}

void MainThreadQueue::QueueOnMainThread(Action action, float time) {
    Current().Enqueue(std::move(action), time);
}

void MainThreadQueue::DropPending() {
    {
        std::lock_guard lock(actionsMutex_);
        _actions.clear();
    }
    std::lock_guard lock(delayedMutex_);
    _delayed.clear();
}

void MainThreadQueue::Enqueue(Action action, float time) {
    if (time != 0.0f) {
        std::lock_guard lock(delayedMutex_);
        _delayed.push_back({engine::GameTime::Time() + time, std::move(action)});
    } else {
        std::lock_guard lock(actionsMutex_);
        _actions.push_back(std::move(action));
    }
}

void MainThreadQueue::RunAsync(Action action) {
    Initialize();
    // Claim a slot atomically so the bound holds even with many callers at once.
    int running = numThreads_.load();
    for (;;) {
        if (running >= maxThreads) {
#if defined(__EMSCRIPTEN__)
            // No threads to wait for: the held actions run here and free their slots.
            engine::WorkerPool::RunAllPosted();
#else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
            running = numThreads_.load();
        } else if (numThreads_.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
    engine::WorkerPool::Instance().Post([action = std::move(action)] {
        RunLogged(action, "background");
        numThreads_.fetch_sub(1);
    });
}

void MainThreadQueue::Update() {
    {
        std::lock_guard lock(actionsMutex_);
        _currentActions.clear();
        _currentActions.swap(_actions);
    }
    for (const Action& a : _currentActions) RunLogged(a, "main-thread");
    _currentActions.clear();

    const double now = engine::GameTime::Time();
    {
        std::lock_guard lock(delayedMutex_);
        _currentDelayed.clear();
        std::vector<DelayedQueueItem> waiting;
        for (DelayedQueueItem& item : _delayed)
            (item.time <= now ? _currentDelayed : waiting).push_back(std::move(item));
        _delayed.swap(waiting);
    }
    for (const DelayedQueueItem& item : _currentDelayed) RunLogged(item.action, "main-thread");
    _currentDelayed.clear();
}

std::string MainThreadQueue::TestData() const {
    std::size_t a, ca, d, cd;
    {
        std::lock_guard lock(actionsMutex_);
        a = _actions.size();
        ca = _currentActions.size();
    }
    {
        std::lock_guard lock(delayedMutex_);
        d = _delayed.size();
        cd = _currentDelayed.size();
    }
    return "A=" + std::to_string(a) + ", CA" + std::to_string(ca) + ", D=" + std::to_string(d) +
           ", CD=" + std::to_string(cd);
}

}  // namespace lc
