#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace lc::engine {

namespace {

#if defined(__EMSCRIPTEN__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

std::mutex& LiveMutex() {
    static std::mutex m;
    return m;
}

std::vector<WorkerPool*>& LivePools() {
    static std::vector<WorkerPool*> pools;
    return pools;
}

}  // namespace

WorkerPool::WorkerPool(std::size_t threads) {
    {
        std::lock_guard lock(LiveMutex());
        LivePools().push_back(this);
    }
    if (!kThreads) return;
    threads = std::max<std::size_t>(1, threads);
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(LiveMutex());
        auto& pools = LivePools();
        pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

WorkerPool& WorkerPool::Instance() {
    // Enough threads that the main-thread queue's eight background actions run side by side.
    static WorkerPool pool(std::max(8u, std::thread::hardware_concurrency()));
    return pool;
}

void WorkerPool::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    if (!kThreads) {
        // Tasks may post more: run until none is left.
        std::function<void()> task;
        while (TakeTask(task)) RunTask(task);
        return;
    }
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && busy_ == 0; });
}

void WorkerPool::WaitAllIdle() {
    std::lock_guard lock(LiveMutex());
    for (WorkerPool* pool : LivePools()) pool->WaitIdle();
}

void WorkerPool::RunAllPosted() {
    if (kThreads) return;
    std::vector<WorkerPool*> pools;
    {
        std::lock_guard lock(LiveMutex());
        pools = LivePools();
    }
    for (WorkerPool* pool : pools) pool->RunPosted();
}

void WorkerPool::RunPosted() {
    std::deque<std::function<void()>> posted;
    {
        std::lock_guard lock(mutex_);
        posted.swap(tasks_);
        busy_ += posted.size();
    }
    for (auto& task : posted) RunTask(task);
}

bool WorkerPool::TakeTask(std::function<void()>& task) {
    std::lock_guard lock(mutex_);
    if (tasks_.empty()) return false;
    task = std::move(tasks_.front());
    tasks_.pop_front();
    ++busy_;
    return true;
}

void WorkerPool::RunTask(std::function<void()>& task) {
    try {
        if (task) task();
    } catch (const std::exception& e) {
        LC_LOG_ERROR(General, std::string("worker task failed: ") + e.what());
    } catch (...) {
        LC_LOG_ERROR(General, "worker task failed with an unknown error");
    }
    {
        std::lock_guard lock(mutex_);
        --busy_;
    }
    idle_.notify_all();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;  // pending tasks are dropped at shutdown
            task = std::move(tasks_.front());
            tasks_.pop_front();
            ++busy_;
        }
        RunTask(task);
    }
}

}  // namespace lc::engine
