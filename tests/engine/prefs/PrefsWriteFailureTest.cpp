// A store that cannot be written: found at open, kept in memory, retried, reported with its
// real cause. The full disk is played by FullDiskVfs (a real one needs a mount); the read-only
// cases are real file permissions, checked in a child without root's override when needed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/FullDiskVfs.h"
#include "engine/prefs/PrefsStore.h"

using lc::engine::FullDiskVfs;
using lc::engine::PrefsStore;
namespace fs = std::filesystem;

namespace {

class PrefsWriteFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ =
            fs::temp_directory_path() / ("lc_prefsfail_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        FullDiskVfs::SetFull(false);
        FullDiskVfs::SetSyncFailing(false);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    // What another program sees in the file.
    std::string StoredValue(const std::string& key) const {
        sqlite3* db = nullptr;
        sqlite3_open_v2((dir_ / PrefsStore::kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        std::string out = "<none>";
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    void MakeStore(const std::string& key, const std::string& value) {
        PrefsStore s;
        std::string error;
        ASSERT_TRUE(s.Open(dir_, &error)) << error;
        s.SetString(key, value);
        ASSERT_TRUE(s.Close());
    }

    fs::path dir_;
};

// Runs `check` in a child that cannot override file permissions (root becomes nobody); the
// child's answer is "" for a pass or what went wrong.
std::string InUnprivilegedChild(const std::function<std::string()>& check) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string answer;
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) answer = "cannot drop root";
        if (answer.empty()) answer = check();
        [[maybe_unused]] ssize_t n = write(fds[1], answer.data(), answer.size());
        _exit(0);
    }
    close(fds[1]);
    std::string answer;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof(buf))) > 0;)
        answer.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return answer;
}

}  // namespace

TEST_F(PrefsWriteFailureTest, FullDiskKeepsChangesRetriesAndReportsTheCause) {
    MakeStore("coins", "100");
    PrefsStore s;
    std::string error;
    ASSERT_TRUE(s.Open(dir_, &error)) << error;
    EXPECT_FALSE(s.GetWriteProblem());
    std::vector<PrefsStore::WriteCause> heard;
    s.SetWriteFailureListener([&](const PrefsStore::WriteProblem& p) {
        heard.push_back(p.cause);
        EXPECT_EQ(p.folder, dir_);
    });

    FullDiskVfs::SetFull(true);
    s.SetString("coins", "250");
    EXPECT_FALSE(s.Flush(&error));
    EXPECT_NE(error.find("disk is full"), std::string::npos) << error;
    EXPECT_EQ(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(s.GetWriteProblem().cause, PrefsStore::WriteCause::DiskFull);
    EXPECT_EQ(s.GetString("coins"), "250") << "the unsaved value stays in memory";
    EXPECT_TRUE(s.HasPendingChanges());
    EXPECT_EQ(StoredValue("coins"), "100");
    s.SetString("gems", "3");
    EXPECT_FALSE(s.Flush());
    EXPECT_EQ(heard, std::vector<PrefsStore::WriteCause>{PrefsStore::WriteCause::DiskFull})
        << "one report per failing streak";

    FullDiskVfs::SetFull(false);
    ASSERT_TRUE(s.Flush(&error)) << error;
    EXPECT_EQ(StoredValue("coins"), "250");
    EXPECT_EQ(StoredValue("gems"), "3");
    EXPECT_FALSE(s.GetWriteProblem());
    EXPECT_TRUE(s.HadWriteFailure());
    EXPECT_TRUE(s.Close());
}

// A disk that takes the write but fails every sync: whether the changes reached the file is not
// known (after a sync that failed past the write they read back at a restart), so they are told
// as unconfirmed, not as lost; the store still retries them, and they are kept once a sync works.
TEST_F(PrefsWriteFailureTest, AFailingSyncIsToldAsUnconfirmedNotAsLost) {
    MakeStore("coins", "100");
    PrefsStore s;
    std::string error;
    ASSERT_TRUE(s.Open(dir_, &error)) << error;
    FullDiskVfs::SetSyncFailing(true);
    const long syncs = FullDiskVfs::SyncCount();
    s.SetString("coins", "250");
    EXPECT_FALSE(s.Flush(&error));
    EXPECT_GT(FullDiskVfs::SyncCount(), syncs);
    EXPECT_NE(error.find("did not confirm"), std::string::npos) << error;
    EXPECT_EQ(s.GetWriteProblem().cause, PrefsStore::WriteCause::Unconfirmed);
    EXPECT_TRUE(s.HasPendingChanges()) << "retried at the next save";
    FullDiskVfs::SetSyncFailing(false);
    ASSERT_TRUE(s.Flush(&error)) << error;
    EXPECT_FALSE(s.GetWriteProblem());
    EXPECT_EQ(StoredValue("coins"), "250");
    EXPECT_TRUE(s.Close());
}

TEST_F(PrefsWriteFailureTest, OpenFindsAFullDiskBeforeAnythingIsPlayed) {
    MakeStore("coins", "100");
    FullDiskVfs::SetFull(true);
    PrefsStore existing;
    std::string error;
    ASSERT_TRUE(existing.Open(dir_, &error)) << "a full disk still lets the player's data be read: " << error;
    EXPECT_EQ(existing.GetString("coins"), "100");
    EXPECT_EQ(existing.GetWriteProblem().cause, PrefsStore::WriteCause::DiskFull);
    EXPECT_TRUE(existing.HadWriteFailure());
    existing.SetString("coins", "1");
    EXPECT_FALSE(existing.Close()) << "held changes that cannot be written are lost";
    EXPECT_EQ(StoredValue("coins"), "100");

    fs::remove_all(dir_ / "fresh");
    PrefsStore fresh;
    EXPECT_FALSE(fresh.Open(dir_ / "fresh", &error));
    EXPECT_NE(error.find("disk is full"), std::string::npos) << error;
    EXPECT_EQ(error.find("damaged"), std::string::npos) << error;
}

TEST_F(PrefsWriteFailureTest, ReadOnlyFileOrFolderIsNamedAsSuch) {
    MakeStore("coins", "100");
    fs::permissions(dir_, fs::perms::all);  // others may create files here
    fs::permissions(dir_ / PrefsStore::kFileName,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path emptyFolder = dir_ / "readonly";
    fs::create_directories(emptyFolder);
    fs::permissions(emptyFolder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const std::string answer = InUnprivilegedChild([&]() -> std::string {
        PrefsStore s;
        std::string error;
        if (!s.Open(dir_, &error)) return "read-only file not opened for reading: " + error;
        if (s.GetString("coins") != "100") return "stored value not read";
        if (s.GetWriteProblem().cause != PrefsStore::WriteCause::ReadOnly)
            return "read-only file not found at open";
        s.SetString("coins", "7");
        if (s.Flush(&error)) return "flush into a read-only file reported success";
        if (error.find("read-only") == std::string::npos || error.find("damaged") != std::string::npos)
            return "flush cause not named: " + error;
        if (s.GetString("coins") != "7") return "unsaved value dropped";
        s.Close();
        PrefsStore none;
        if (none.Open(emptyFolder, &error)) return "a store was made in a read-only folder";
        if (error.find("read-only") == std::string::npos || error.find("damaged") != std::string::npos)
            return "read-only folder not named: " + error;
        return "";
    });
    EXPECT_EQ(answer, "");
    EXPECT_EQ(StoredValue("coins"), "100");
}

// A designer tool reads beside a running game: it sees the flushed state and writes nothing.
TEST_F(PrefsWriteFailureTest, ReadOnlyModeReadsAndNeverWrites) {
    PrefsStore game;
    std::string error;
    ASSERT_TRUE(game.Open(dir_, &error)) << error;
    game.SetString("coins", "40");
    ASSERT_TRUE(game.Flush());

    PrefsStore reader;
    ASSERT_TRUE(reader.Open(dir_, &error, PrefsStore::Mode::ReadOnly)) << error;
    EXPECT_EQ(reader.GetString("coins"), "40");
    reader.SetString("coins", "9999");
    EXPECT_FALSE(reader.Flush());
    EXPECT_TRUE(reader.Close());
    EXPECT_EQ(StoredValue("coins"), "40");

    game.SetString("coins", "41");
    EXPECT_TRUE(game.Flush()) << "the game keeps writing after the reader";
    EXPECT_EQ(StoredValue("coins"), "41");

    PrefsStore empty;
    ASSERT_TRUE(empty.Open(dir_ / "nothing-yet", &error, PrefsStore::Mode::ReadOnly)) << error;
    EXPECT_FALSE(empty.HasKey("coins"));
    EXPECT_FALSE(fs::exists(dir_ / "nothing-yet")) << "reading creates nothing";
}

// The browser build copies the file on to its lasting storage after each flush that wrote
// something, and that copy can fail later (a full quota): it is told as the store's own
// failure would be, once per failing streak.
TEST_F(PrefsWriteFailureTest, ACopyThatFailsAfterTheFlushIsToldAsAWriteFailure) {
    PrefsStore s;
    std::string error;
    ASSERT_TRUE(s.Open(dir_, &error)) << error;
    int flushed = 0;
    s.SetFlushedListener([&] { ++flushed; });
    std::vector<PrefsStore::WriteCause> heard;
    s.SetWriteFailureListener([&](const PrefsStore::WriteProblem& p) { heard.push_back(p.cause); });

    s.SetString("coins", "250");
    ASSERT_TRUE(s.Flush(&error)) << error;
    EXPECT_EQ(flushed, 1);
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(flushed, 1) << "nothing was written";
    FullDiskVfs::SetFull(true);
    s.SetString("coins", "300");
    EXPECT_FALSE(s.Flush());
    EXPECT_EQ(flushed, 1) << "a failed flush wrote nothing to copy";
    FullDiskVfs::SetFull(false);
    ASSERT_TRUE(s.Flush(&error)) << error;
    EXPECT_EQ(flushed, 2);
    EXPECT_EQ(StoredValue("coins"), "300");
    heard.clear();

    s.ReportWriteFailure({PrefsStore::WriteCause::DiskFull, dir_, "QuotaExceededError"});
    s.ReportWriteFailure({PrefsStore::WriteCause::DiskFull, dir_, "QuotaExceededError"});
    EXPECT_EQ(heard, std::vector<PrefsStore::WriteCause>{PrefsStore::WriteCause::DiskFull});
    EXPECT_EQ(s.GetWriteProblem().detail, "QuotaExceededError");
    EXPECT_TRUE(s.HadWriteFailure());
    s.SetString("gems", "3");
    ASSERT_TRUE(s.Flush(&error)) << error;
    EXPECT_EQ(flushed, 3) << "the next flush is copied again";
    EXPECT_FALSE(s.GetWriteProblem());
    EXPECT_TRUE(s.Close());
}
