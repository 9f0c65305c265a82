#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#if defined(__EMSCRIPTEN__)
extern "C" int lc_web_tab_lock_held(void);  // src/platform-web/lc_web_library.js
#endif

namespace lc::engine {

namespace {

// The owner's process id from the note beside the store, or "" when there is none.
std::string ReadOwner(const std::filesystem::path& folder) {
    const int fd = open((folder / DataFolderLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof(buf) - 1, 0);
    close(fd);
    std::string text = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* detail) {
    Release();
#if defined(__EMSCRIPTEN__)
    // In the browser one data folder serves every tab of the origin; the page's Web Lock is
    // the lock (file locks there are not shared between tabs).
    if (!lc_web_tab_lock_held()) {
        if (detail) *detail = kOtherTab;
        return Result::HeldElsewhere;
    }
#endif
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A read-only folder opens for reading, and that is all a lock needs.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (detail) *detail = folder.string() + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (detail) {
            const std::string owner = ReadOwner(folder);
            *detail = why == EWOULDBLOCK
                          ? (owner.empty() ? std::string("another process") : "process " + owner)
                          : folder.string() + ": " + std::strerror(why);
        }
        close(fd);
        return why == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    }
    fd_ = fd;
    WriteOwner(folder);
    return Result::Acquired;
}

// Only a note: when it cannot be written (a read-only folder) the lock holds all the same.
void DataFolderLock::WriteOwner(const std::filesystem::path& folder) {
    const int fd = open((folder / kFileName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string pid = std::to_string(getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = write(fd, pid.data(), pid.size());
    close(fd);
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

DataFolderLock& DataFolderLock::Instance() {
    static DataFolderLock lock;
    return lock;
}

}  // namespace lc::engine
