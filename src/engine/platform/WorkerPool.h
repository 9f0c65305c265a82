#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lc::engine {

// A fixed set of background threads running posted tasks in posting order. The browser build
// has no threads (std::thread fails there): its tasks wait for RunAllPosted, which the frame
// loop calls, and WaitIdle runs them itself.
class WorkerPool {
  public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static WorkerPool& Instance();

    // Runs `task` on a worker. An exception escaping the task is logged and swallowed.
    void Post(std::function<void()> task);
    // Blocks until every task posted so far has finished (tests, shutdown).
    void WaitIdle();
    // WaitIdle on every pool alive. Headless runs call it between frames so that background
    // work always reports in the same frame, whatever the machine's load.
    static void WaitAllIdle();
    // Runs, on the calling thread, what every pool held when called (browser build; elsewhere
    // the threads have it and this does nothing).
    static void RunAllPosted();
    std::size_t ThreadCount() const { return threads_.size(); }

  private:
    void Run();
    // Takes the next task, or false when there is none.
    bool TakeTask(std::function<void()>& task);
    void RunTask(std::function<void()>& task);
    void RunPosted();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    std::size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace lc::engine
