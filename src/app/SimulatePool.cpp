#include "app/SimulatePool.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#include "app/SimulateTable.h"

namespace lc::app {

namespace {

#if !defined(__EMSCRIPTEN__)

struct Worker {
    pid_t pid = -1;
    int readFd = -1;
    std::string text;  // what it sent so far
};

// The next task index, shared by the worker processes: a free worker takes the next task, so a
// long run never holds back the tasks that would have been dealt to it after.
class TaskQueue {
  public:
    TaskQueue() {
        void* p = mmap(nullptr, sizeof(Next), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) next_ = new (p) Next(0);
    }
    ~TaskQueue() {
        if (next_) munmap(next_, sizeof(Next));
    }
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;
    bool ok() const { return next_ != nullptr; }
    int Take() { return next_->fetch_add(1); }

  private:
    using Next = std::atomic<int>;
    static_assert(Next::is_always_lock_free, "the counter is shared between processes");
    Next* next_ = nullptr;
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

// Reads every worker's pipe as texts arrive, so none waits on a full pipe, until all are closed.
void ReadAll(std::vector<Worker>& workers) {
    std::vector<pollfd> fds;
    for (const Worker& w : workers) fds.push_back({w.readFd, POLLIN, 0});
    size_t open = fds.size();
    char buf[4096];
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                workers[i].text.append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& f : fds) {
        if (f.fd >= 0) close(f.fd);
    }
}

// The child runs the queue's next task until none is left and sends each as
// "INDEX LENGTH\n" + text; it never returns.
[[noreturn]] void RunChild(int count, const std::function<std::string(int)>& task, TaskQueue& queue, int fd) {
    for (int i = queue.Take(); i < count; i = queue.Take()) {
        const std::string text = task(i);
        if (!WriteAll(fd, std::to_string(i) + " " + std::to_string(text.size()) + "\n" + text)) _exit(3);
    }
    close(fd);
    std::fflush(nullptr);
    _exit(0);  // no static destructors: the parent still owns the shared state
}

bool Start(int count, const std::function<std::string(int)>& task, TaskQueue& queue, Worker& w) {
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
        RunChild(count, task, queue, fds[1]);
    }
    close(fds[1]);
    w.pid = pid;
    w.readFd = fds[0];
    return true;
}

// One worker's texts in their places; false when the worker failed.
bool Collect(Worker& w, std::vector<std::string>& out) {
    const std::string& text = w.text;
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

#endif

std::vector<std::string> RunHere(int count, const std::function<std::string(int)>& task) {
    std::vector<std::string> texts(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) texts[static_cast<size_t>(i)] = task(i);
    return texts;
}

}  // namespace

std::vector<std::string> SimulatePool::RunTasks(int count, int jobs,
                                                const std::function<std::string(int)>& task,
                                                std::string* error) {
#if defined(__EMSCRIPTEN__)
    // No processes to fork in the browser build: every run is played here.
    (void)jobs;
    (void)error;
    return RunHere(count, task);
#else
    jobs = std::min(jobs, count);
    if (jobs <= 1) return RunHere(count, task);
    TaskQueue queue;
    std::vector<Worker> workers;
    for (int i = 0; queue.ok() && i < jobs; ++i) {
        Worker w;
        if (!Start(count, task, queue, w)) break;
        workers.push_back(w);
    }
    // Without shared memory or a single worker, every run is played here.
    if (workers.empty()) return RunHere(count, task);
    // Fewer workers than asked still drain the whole queue.
    ReadAll(workers);
    std::vector<std::string> texts(static_cast<size_t>(count));
    bool ok = true;
    for (Worker& w : workers) ok = Collect(w, texts) && ok;
    if (!ok && error) *error = "a simulation worker failed; its runs are missing from the table";
    return texts;
#endif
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
