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

// The child runs tasks index, index + jobs, ... and sends each as "INDEX LENGTH\n" + text; it
// never returns.
[[noreturn]] void RunChild(int count, const std::function<std::string(int)>& task, int index, int jobs,
                           int fd) {
    for (int i = index; i < count; i += jobs) {
        const std::string text = task(i);
        if (!WriteAll(fd, std::to_string(i) + " " + std::to_string(text.size()) + "\n" + text)) _exit(3);
    }
    close(fd);
    std::fflush(nullptr);
    _exit(0);  // no static destructors: the parent still owns the shared state
}

bool Start(int count, const std::function<std::string(int)>& task, int index, int jobs, Worker& w) {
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
        RunChild(count, task, index, jobs, fds[1]);
    }
    close(fds[1]);
    w.pid = pid;
    w.readFd = fds[0];
    return true;
}

// Reads one worker's texts to its end; false when the worker failed.
bool Collect(Worker& w, std::vector<std::string>& out) {
    const std::string text = ReadAll(w.readFd);
    close(w.readFd);
    int status = 0;
    waitpid(w.pid, &status, 0);
    size_t from = 0;
    while (from < text.size()) {
        const size_t eol = text.find('\n', from);
        if (eol == std::string::npos) return false;
        unsigned long index = 0, length = 0;
        if (std::sscanf(text.c_str() + from, "%lu %lu", &index, &length) != 2 || index >= out.size() ||
            eol + 1 + length > text.size())
            return false;
        out[index] = text.substr(eol + 1, length);
        from = eol + 1 + length;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::string> SimulatePool::RunTasks(int count, int jobs,
                                                const std::function<std::string(int)>& task,
                                                std::string* error) {
    std::vector<std::string> texts(static_cast<size_t>(std::max(count, 0)));
    jobs = std::min(jobs, count);
    if (jobs <= 1) {
        for (int i = 0; i < count; ++i) texts[static_cast<size_t>(i)] = task(i);
        return texts;
    }
    std::vector<Worker> workers(static_cast<size_t>(jobs));
    int started = 0;
    for (int i = 0; i < jobs; ++i) {
        if (!Start(count, task, i, jobs, workers[static_cast<size_t>(i)])) break;
        ++started;
    }
    bool ok = started == jobs;
    for (int i = 0; i < started; ++i) ok = Collect(workers[static_cast<size_t>(i)], texts) && ok;
    if (!ok && error) *error = "a simulation worker failed; its runs are missing from the table";
    return texts;
}

std::vector<SimulateResult> SimulatePool::RunAll(const SimulateSetup& setup,
                                                 const std::vector<std::uint64_t>& seeds, int jobs,
                                                 std::string* error) {
    const std::vector<std::string> rows = RunTasks(
        static_cast<int>(seeds.size()), jobs,
        [&](int i) { return SimulateTable::CsvRow(SimulateRun::Play(setup, seeds[static_cast<size_t>(i)])); },
        error);
    std::vector<SimulateResult> results;
    for (const std::string& row : rows) {
        if (auto r = SimulateTable::ParseCsvRow(row)) results.push_back(*r);
    }
    return results;
}

}  // namespace lc::app
