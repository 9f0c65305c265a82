#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/platform/WorkerPool.h"

namespace lc::test {

// Forks a child that runs `child(reportFd)` (writing ints to the pipe, never returning), kills it
// with SIGKILL after `delay` (counted from its first report when `afterFirstReport`, so a loaded
// machine still gets kills after some work) and returns every int it reported. A child that makes
// no first report within `firstReportLimit` (stuck on a lock some thread held at the fork) is
// killed and the test fails saying so, instead of hanging until the test's timeout.
inline std::vector<int> RunAndKillChild(const std::function<void(int reportFd)>& child,
                                        std::chrono::microseconds delay, bool afterFirstReport,
                                        std::chrono::seconds firstReportLimit = std::chrono::seconds(60)) {
    // Only the forking thread lives on in the child: no other thread may hold a lock then.
    engine::WorkerPool::WaitAllIdle();
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::vector<int> reports;
    int n = 0;
    if (afterFirstReport) {
        pollfd wait{fds[0], POLLIN, 0};
        const int limitMs = static_cast<int>(std::chrono::milliseconds(firstReportLimit).count());
        if (poll(&wait, 1, limitMs) <= 0)
            ADD_FAILURE() << "the child made no report in " << firstReportLimit.count() << " s";
        else if (read(fds[0], &n, sizeof n) == sizeof n)
            reports.push_back(n);
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;
    while (read(fds[0], &n, sizeof n) == sizeof n) reports.push_back(n);
    close(fds[0]);
    return reports;
}

}  // namespace lc::test
