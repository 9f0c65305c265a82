#include "app/SimulatePool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/SimulateTable.h"

namespace lc::app {

namespace {

struct Worker {
    pid_t pid = -1;
    int readFd = -1;
};

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string ReadAll(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    return text;
}

// The child plays seeds index, index + jobs, ... and never returns.
[[noreturn]] void RunChild(const SimulateSetup& setup, const std::vector<std::uint64_t>& seeds, int index,
                           int jobs, int fd) {
    for (size_t i = static_cast<size_t>(index); i < seeds.size(); i += static_cast<size_t>(jobs)) {
        if (!WriteAll(fd, SimulateTable::CsvRow(SimulateRun::Play(setup, seeds[i])) + "\n")) _exit(3);
    }
    close(fd);
    std::fflush(nullptr);
    _exit(0);  // no static destructors: the parent still owns the shared state
}

bool Start(const SimulateSetup& setup, const std::vector<std::uint64_t>& seeds, int index, int jobs,
           Worker& w) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        RunChild(setup, seeds, index, jobs, fds[1]);
    }
    close(fds[1]);
    w.pid = pid;
    w.readFd = fds[0];
    return true;
}

// Reads one worker's rows to its end; false when the worker failed.
bool Collect(Worker& w, std::vector<SimulateResult>& out) {
    const std::string text = ReadAll(w.readFd);
    close(w.readFd);
    int status = 0;
    waitpid(w.pid, &status, 0);
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        if (auto r = SimulateTable::ParseCsvRow(text.substr(from, end - from))) out.push_back(*r);
        from = end + 1;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<SimulateResult> SimulatePool::RunAll(const SimulateSetup& setup,
                                                 const std::vector<std::uint64_t>& seeds, int jobs,
                                                 std::string* error) {
    std::vector<SimulateResult> results;
    jobs = std::min<int>(jobs, static_cast<int>(seeds.size()));
    if (jobs <= 1) {
        for (std::uint64_t seed : seeds) results.push_back(SimulateRun::Play(setup, seed));
        return results;
    }
    std::vector<Worker> workers(static_cast<size_t>(jobs));
    int started = 0;
    for (int i = 0; i < jobs; ++i) {
        if (!Start(setup, seeds, i, jobs, workers[static_cast<size_t>(i)])) break;
        ++started;
    }
    bool ok = started == jobs;
    for (int i = 0; i < started; ++i) ok = Collect(workers[static_cast<size_t>(i)], results) && ok;
    if (!ok && error) *error = "a simulation worker failed; its runs are missing from the table";
    std::stable_sort(results.begin(), results.end(),
                     [&seeds](const SimulateResult& a, const SimulateResult& b) {
                         return std::find(seeds.begin(), seeds.end(), a.seed) <
                                std::find(seeds.begin(), seeds.end(), b.seed);
                     });
    return results;
}

}  // namespace lc::app
