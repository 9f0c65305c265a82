#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace lc::test {

// Forks a child that runs `child(reportFd)` (writing ints to the pipe, never returning), kills it
// with SIGKILL after `delay` (counted from its first report when `afterFirstReport`, so a loaded
// machine still gets kills after some work) and returns every int it reported.
inline std::vector<int> RunAndKillChild(const std::function<void(int reportFd)>& child,
                                        std::chrono::microseconds delay, bool afterFirstReport) {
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
    if (afterFirstReport && read(fds[0], &n, sizeof n) == sizeof n) reports.push_back(n);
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
