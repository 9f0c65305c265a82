#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using lc::engine::DataFolderLock;
namespace fs = std::filesystem;

namespace {

// A second process holds the folder's lock until it is told to stop, or killed.
TEST(DataFolderLock, OneProcessAtATimeAndFreedByExitOrKill) {
    const fs::path dir = fs::temp_directory_path() / ("lc_lock_" + std::to_string(getpid()));
    fs::remove_all(dir);
    for (const bool kill : {false, true}) {
        SCOPED_TRACE(kill ? "holder killed" : "holder exits");
        int ready[2], stop[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(stop), 0);
        const pid_t holder = fork();
        if (holder == 0) {
            DataFolderLock lock;
            std::string detail;
            const char ok = lock.Acquire(dir, &detail) == DataFolderLock::Result::Acquired ? 'y' : 'n';
            [[maybe_unused]] ssize_t w = write(ready[1], &ok, 1);
            char c;
            [[maybe_unused]] ssize_t r = read(stop[0], &c, 1);
            _exit(0);
        }
        char ok = 0;
        ASSERT_EQ(read(ready[0], &ok, 1), 1);
        ASSERT_EQ(ok, 'y');

        DataFolderLock second;
        std::string detail;
        EXPECT_EQ(second.Acquire(dir, &detail), DataFolderLock::Result::HeldElsewhere);
        EXPECT_NE(detail.find(std::to_string(holder)), std::string::npos) << detail;
        EXPECT_FALSE(second.Held());

        if (kill) {
            ::kill(holder, SIGKILL);
        } else {
            [[maybe_unused]] ssize_t w = write(stop[1], "x", 1);
        }
        waitpid(holder, nullptr, 0);
        EXPECT_EQ(second.Acquire(dir, &detail), DataFolderLock::Result::Acquired) << detail;
        EXPECT_TRUE(second.Held());
        second.Release();
        for (int fd : {ready[0], ready[1], stop[0], stop[1]}) close(fd);
    }
    fs::remove_all(dir);
}

// The lock is the folder's own: deleting or replacing the note inside frees nothing. flock
// locks belong to the open file, so two locks in one process contend as two processes do.
TEST(DataFolderLock, HoldsWhateverBecomesOfTheNoteInside) {
    const fs::path dir = fs::temp_directory_path() / ("lc_lock_note_" + std::to_string(getpid()));
    fs::remove_all(dir);
    struct Case {
        const char* name;
        void (*change)(const fs::path& note);
    };
    const Case cases[] = {
        {"note deleted", [](const fs::path& note) { fs::remove(note); }},
        {"note replaced by a folder",
         [](const fs::path& note) {
             fs::remove(note);
             fs::create_directories(note);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolderLock first;
        std::string detail;
        ASSERT_EQ(first.Acquire(dir, &detail), DataFolderLock::Result::Acquired) << detail;
        c.change(dir / DataFolderLock::kFileName);
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(dir, &detail), DataFolderLock::Result::HeldElsewhere);
        EXPECT_EQ(detail, "another process") << "no note to name it";
        first.Release();
        EXPECT_EQ(second.Acquire(dir, &detail), DataFolderLock::Result::Acquired) << detail;
        second.Release();
        fs::remove_all(dir);
    }
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsUnavailable) {
    const fs::path file = fs::temp_directory_path() / ("lc_lock_file_" + std::to_string(getpid()));
    std::ofstream(file) << "not a folder";
    DataFolderLock lock;
    std::string detail;
    EXPECT_EQ(lock.Acquire(file, &detail), DataFolderLock::Result::Unavailable);
    EXPECT_NE(detail.find(file.string()), std::string::npos) << detail;
    EXPECT_FALSE(lock.Held());
    fs::remove(file);
}

}  // namespace
