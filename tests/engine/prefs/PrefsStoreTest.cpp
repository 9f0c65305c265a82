#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

using lc::engine::PrefsStore;
namespace fs = std::filesystem;

namespace {

class PrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("lc_prefs_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path File() const { return dir_ / PrefsStore::kFileName; }

    void OpenOrFail(PrefsStore& s) {
        std::string error;
        ASSERT_TRUE(s.Open(dir_, &error)) << error;
    }

    // What another program (the sqlite3 shell) sees in the file.
    std::map<std::string, std::pair<int, std::string>> Rows() const {
        std::map<std::string, std::pair<int, std::string>> rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = {
                sqlite3_column_int(st, 1), reinterpret_cast<const char*>(sqlite3_column_text(st, 2))};
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }

    fs::path dir_;
};

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST_F(PrefsStoreTest, ValuesAreTypedAndReadFromMemory) {
    PrefsStore s;
    s.OpenInMemory();
    s.SetString("name", "勇士");
    s.SetInt("coins", -42);
    EXPECT_EQ(s.GetString("name"), "勇士");
    EXPECT_EQ(s.GetInt("coins"), -42);
    EXPECT_TRUE(s.HasKey("coins"));
    EXPECT_FALSE(s.HasKey("nothing"));
    EXPECT_EQ(s.GetString("nothing", "fb"), "fb");
    EXPECT_EQ(s.GetInt("name", 7), 7);  // other kind reads as fallback
    EXPECT_EQ(s.GetString("coins", "x"), "x");
    s.SetString("coins", "now text");
    EXPECT_EQ(s.GetInt("coins", 1), 1);
    EXPECT_TRUE(s.Flush());
}

TEST_F(PrefsStoreTest, NothingReachesTheFileBeforeFlush) {
    PrefsStore s;
    OpenOrFail(s);
    s.SetInt("a", 1);
    s.SetString("b", "x");
    EXPECT_TRUE(Rows().empty());
    std::string error;
    ASSERT_TRUE(s.Flush(&error)) << error;
    EXPECT_EQ(Rows(), (std::map<std::string, std::pair<int, std::string>>{{"a", {1, "1"}}, {"b", {0, "x"}}}));
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllAreWrittenAtFlush) {
    {
        PrefsStore s;
        OpenOrFail(s);
        for (const char* k : {"a", "b", "c"}) s.SetString(k, k);
        ASSERT_TRUE(s.Flush());
        s.DeleteKey("b");
        s.DeleteKey("never-there");
        EXPECT_FALSE(s.HasKey("b"));
        EXPECT_EQ(Rows().size(), 3u);
        ASSERT_TRUE(s.Flush());
        EXPECT_EQ(Rows().count("b"), 0u);
        EXPECT_EQ(Rows().size(), 2u);

        s.DeleteAll();
        s.SetInt("after", 5);  // a write after DeleteAll survives it
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_EQ(Rows().size(), 2u);
        ASSERT_TRUE(s.Flush());
        EXPECT_EQ(Rows(), (std::map<std::string, std::pair<int, std::string>>{{"after", {1, "5"}}}));
        s.SetString("b", "again");
        s.DeleteKey("b");  // set then delete before a flush: gone
    }                      // destruction closes, which flushes
    PrefsStore s;
    OpenOrFail(s);
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetInt("after"), 5);
}

TEST_F(PrefsStoreTest, CloseFlushesAndReopenRestores) {
    {
        PrefsStore s;
        OpenOrFail(s);
        s.SetString("soundSettingData_KEY", R"({"soundVolume":1.0,"musicVolume":0.5})");
        s.SetInt("localization_language", 1);
        s.Close();
        EXPECT_FALSE(s.IsOpen());
        EXPECT_FALSE(s.HasKey("localization_language"));
    }
    PrefsStore s;
    OpenOrFail(s);
    EXPECT_EQ(s.GetString("soundSettingData_KEY"), R"({"soundVolume":1.0,"musicVolume":0.5})");
    EXPECT_EQ(s.GetInt("localization_language"), 1);
}

// A child process writes and flushes, writes more without a flush, and dies.
TEST_F(PrefsStoreTest, CrashKeepsExactlyTheFlushedState) {
    for (const int deathSignal : {0, SIGKILL}) {
        fs::remove(File());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PrefsStore s;
            std::string error;
            if (!s.Open(dir_, &error)) _exit(3);
            s.SetInt("kept", 1);
            s.SetString("text", "flushed");
            if (!s.Flush()) _exit(4);
            s.SetInt("kept", 2);
            s.SetString("lost", "never flushed");
            s.DeleteKey("text");
            if (deathSignal) ::kill(::getpid(), deathSignal);
            _exit(0);  // skips every destructor, like a crash
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (deathSignal) {
            ASSERT_TRUE(WIFSIGNALED(status));
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
        PrefsStore s;
        OpenOrFail(s);
        EXPECT_EQ(s.GetInt("kept"), 1);
        EXPECT_EQ(s.GetString("text"), "flushed");
        EXPECT_FALSE(s.HasKey("lost"));
    }
}

// Killed at an arbitrary instant, possibly inside a flush: the file holds one whole generation.
TEST_F(PrefsStoreTest, KillDuringFlushesLeavesOneWholeGeneration) {
    constexpr int kKeys = 200;
    for (const int delayMicros : {0, 3000, 20000}) {
        fs::remove(File());
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PrefsStore s;
            std::string error;
            if (!s.Open(dir_, &error)) _exit(3);
            for (int gen = 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) s.SetInt("k" + std::to_string(k), gen);
                if (!s.Flush()) _exit(4);
                if (write(pipeFds[1], &gen, sizeof gen) != sizeof gen) _exit(5);
            }
        }
        close(pipeFds[1]);
        int gen = 0;
        ASSERT_EQ(read(pipeFds[0], &gen, sizeof gen), static_cast<ssize_t>(sizeof gen));  // one flush done
        usleep(delayMicros);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int next = 0;
        while (read(pipeFds[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next)) gen = next;
        close(pipeFds[0]);

        PrefsStore s;
        OpenOrFail(s);
        const int found = s.GetInt("k0", -1);
        EXPECT_TRUE(found == gen || found == gen + 1) << "reported " << gen << ", found " << found;
        for (int k = 1; k < kKeys; ++k) ASSERT_EQ(s.GetInt("k" + std::to_string(k), -1), found) << k;
    }
}

TEST_F(PrefsStoreTest, InvalidFileIsReportedAndLeftUntouched) {
    auto makeOtherDb = [](const fs::path& p, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> make;
        const char* mentions;
    };
    const std::vector<Case> cases{
        {"text file", [](const fs::path& p) { std::ofstream(p) << "coins=100\n"; }, "not an SQLite database"},
        {"truncated sqlite header",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "SQLite format"; },
         "not an SQLite database"},
        {"sqlite header then garbage",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             out.write("SQLite format 3\0", 16);
             out << std::string(4000, 'x');
         },
         "damaged"},
        {"other shape",
         [&](const fs::path& p) {
             makeOtherDb(p, "CREATE TABLE prefs(key TEXT, value BLOB); INSERT INTO prefs VALUES('a',1);");
         },
         "another shape"},
        {"other database", [&](const fs::path& p) { makeOtherDb(p, "CREATE TABLE scores(id INTEGER);"); },
         "something else"},
    };
    for (const Case& c : cases) {
        fs::remove(File());
        c.make(File());
        const std::string before = ReadBytes(File());
        PrefsStore s;
        std::string error;
        EXPECT_FALSE(s.Open(dir_, &error)) << c.label;
        EXPECT_FALSE(s.IsOpen());
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.label << ": " << error;
        EXPECT_NE(error.find(PrefsStore::kFileName), std::string::npos) << error;
        s.SetInt("x", 1);
        EXPECT_FALSE(s.Flush());
        s.Close();
        EXPECT_EQ(ReadBytes(File()), before) << c.label;
        EXPECT_FALSE(fs::exists(dir_ / "prefs.sqlite-journal")) << c.label;
    }
}

// One entry that no reader can use (an edited file, a foreign tool) is set aside, not a reason
// to refuse every other entry of the store.
TEST_F(PrefsStoreTest, AnUnreadableEntryIsKeptAsideAndTheRestIsRead) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(
                      db,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL);"
                      "INSERT INTO prefs VALUES('a', 7, 'x');"
                      "INSERT INTO prefs VALUES('localization_language', 1, 'Klingon');"
                      "INSERT INTO prefs VALUES('save_coin', 0, '{\"value\":5}');"
                      "INSERT INTO prefs VALUES('soundVolume', 1, '40');"
                      "INSERT INTO prefs VALUES('a.unreadable', 0, 'kept by an earlier start');",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    PrefsStore s;
    OpenOrFail(s);
    EXPECT_EQ(s.UnreadableKeys(), (std::vector<std::string>{"a", "localization_language"}));
    EXPECT_FALSE(s.HasKey("localization_language"));
    EXPECT_EQ(s.GetInt("localization_language", -1), -1);
    EXPECT_EQ(s.GetString("localization_language.unreadable"), "Klingon");
    EXPECT_EQ(s.GetString("a.unreadable"), "kept by an earlier start") << "the oldest copy is kept";
    EXPECT_EQ(s.GetString("save_coin"), "{\"value\":5}");
    EXPECT_EQ(s.GetInt("soundVolume"), 40);
    ASSERT_TRUE(s.Flush());
    const auto rows = Rows();
    EXPECT_EQ(rows.count("localization_language"), 0u);
    EXPECT_EQ(rows.count("a"), 0u);
    EXPECT_EQ(rows.at("localization_language.unreadable"), std::make_pair(0, std::string("Klingon")));
    s.Close();
    OpenOrFail(s);
    EXPECT_TRUE(s.UnreadableKeys().empty()) << "told once, then the store reads clean";
}

TEST_F(PrefsStoreTest, EmptyFileBecomesAStore) {
    std::ofstream(File()).close();
    PrefsStore s;
    OpenOrFail(s);
    s.SetInt("a", 3);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(Rows().at("a"), std::make_pair(1, std::string("3")));
}

// A store is made under a temporary name and renamed into place; what a crash left of an earlier
// attempt is replaced.
TEST_F(PrefsStoreTest, ANewStoreIsMadeWholeUnderATemporaryName) {
    const fs::path temp = File().string() + ".new";
    std::ofstream(temp) << "half of an earlier store";
    PrefsStore s;
    OpenOrFail(s);
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(s.HadWriteFailure());
    s.SetInt("a", 3);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(Rows().at("a"), std::make_pair(1, std::string("3")));
    s.Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}
