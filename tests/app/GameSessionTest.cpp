#include "app/GameSession.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/prefs/FullDiskVfs.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/BackupService.h"

namespace lc::app {
namespace {

// Headless runs of the real game loop on the demo screen, as the binary does them.
class GameSessionTest : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lc_session_test_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        BackupService::ResetForTests();
    }
    void TearDown() override {
        BackupService::ResetForTests();
        std::filesystem::remove_all(dir);
    }

    int RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(dir / "play.txt") << script;
        std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(),    "--seed",
                                         "1",          "--script",   (dir / "play.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        CommandLine cl = CommandLine::Parse(args);
        EXPECT_EQ(cl.error, "");
        return RunGame(cl);
    }
    static std::pair<int, int> PngSize(const std::filesystem::path& file) {
        SDL_Surface* s = IMG_Load(file.string().c_str());
        if (!s) return {0, 0};
        std::pair<int, int> size{s->w, s->h};
        SDL_FreeSurface(s);
        return size;
    }
};

TEST_F(GameSessionTest, ScriptRunsAgainstTheOpenScreens) {
    std::string d = dir.string();
    int rc = RunScript(
        "wait 0.1\n"
        "dump " +
        d +
        "/tree.json\n"
        "shot " +
        d +
        "/shot.png\n"
        "quit\n"
        "expect-visible UINever/reached\n");
    EXPECT_EQ(rc, 0);
    std::ifstream in(dir / "tree.json");
    ASSERT_TRUE(in);
    auto tree = nlohmann::json::parse(in);
    ASSERT_FALSE(tree["screens"].empty());
    for (const auto& screen : tree["screens"]) {
        EXPECT_EQ(screen["active"], true);
        EXPECT_EQ(screen["scriptPath"], screen["name"]);
        EXPECT_TRUE(screen["rect"].contains("h"));
    }
    EXPECT_EQ(PngSize(dir / "shot.png"), std::make_pair(750, 1334));
}

// A saved entry that cannot be read starts its record over; the player is told which, and
// where the original went, instead of finding the progress silently gone; the day's backup is
// offered with it.
TEST_F(GameSessionTest, AnUnreadableSaveIsToldAtStartWithTheBackupOffered) {
    const std::string confirm = "UIPromptConfirm/promptItem/textPrompt";
    const std::string offer = "UIPromptBool/bg/textInfo";
    // A readable store has nothing to tell.
    EXPECT_NE(RunScript("wait 0.2\nexpect-visible " + confirm + "\nquit\n"), 0);
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    const auto spoil = [&] {
        std::string why;
        ASSERT_TRUE(store.Open(dir / "data", &why)) << why;
        store.SetString("save_allHero", R"({"heros":[{"heroId":"one"}]})");
        ASSERT_TRUE(store.Flush());
        store.Close();
    };
    const auto tree = [&] {
        std::ifstream in(dir / "tree.json");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    spoil();
    const std::string dump = "dump " + (dir / "tree.json").string() + "\n";
    EXPECT_EQ(RunScript("wait 0.2\nexpect-visible " + offer + "\n" + dump +
                        "click UIPromptBool/bg/btnConfirm\nwait 0.5\nexpect-visible " + confirm + "\nquit\n"),
              0);
    for (const std::string& part :
         std::vector<std::string>{"部分存档无法读取", "save_allHero", (dir / "data").string(), "要恢复"})
        EXPECT_NE(tree().find(part), std::string::npos) << part;
    std::string why;
    ASSERT_TRUE(store.Open(dir / "data", &why, engine::PrefsStore::Mode::ReadOnly)) << why;
    EXPECT_EQ(store.GetString("save_allHero").rfind(R"({"heros":[{"heroId":1,)", 0), 0u)
        << "the backup's heroes are back: " << store.GetString("save_allHero");
    store.Close();

    // With no backup to offer, the prompt only tells.
    std::filesystem::remove_all(dir / "data" / "backups");
    spoil();
    EXPECT_EQ(RunScript("wait 0.2\nexpect-visible " + confirm + "\n" + dump + "quit\n"), 0);
    EXPECT_NE(tree().find("部分存档无法读取"), std::string::npos);
    // A setting the store itself cannot read is told the same way, not a refused store.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('localization_language', 1, 'en')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(RunScript("wait 0.2\nexpect-visible " + confirm + "\n" + dump + "quit\n"), 0);
    for (const std::string& part : std::vector<std::string>{
             "部分存档无法读取", "localization_language, save_allHero", (dir / "data").string()})
        EXPECT_NE(tree().find(part), std::string::npos) << part;
}

// A store that does not open at all gives way to the newest backup; the damaged file is kept.
TEST_F(GameSessionTest, AStoreThatDoesNotOpenIsReplacedByItsBackup) {
    ASSERT_EQ(RunScript("wait 0.2\nquit\n"), 0);
    std::ofstream(dir / "data" / "prefs.sqlite", std::ios::trunc) << "not a database";
    const std::string dump = "dump " + (dir / "tree.json").string() + "\n";
    EXPECT_EQ(RunScript("wait 0.2\nexpect-visible UIPromptConfirm/promptItem/textPrompt\n" + dump + "quit\n"),
              0);
    std::ifstream in(dir / "tree.json");
    const std::string tree((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(tree.find("已从"), std::string::npos) << "the prompt says a backup was restored";
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
        kept += entry.path().filename().string().starts_with("prefs.sqlite.damaged-");
    EXPECT_EQ(kept, 1);
    // Without any backup the start still stops, naming the cause.
    std::filesystem::remove_all(dir / "data" / "backups");
    std::ofstream(dir / "data" / "prefs.sqlite", std::ios::trunc) << "not a database";
    EXPECT_NE(RunScript("wait 0.2\nquit\n"), 0);
}

TEST_F(GameSessionTest, FailedExpectationExitsNonZeroWithPathAndFound) {
    testing::internal::CaptureStderr();
    int rc = RunScript("wait 0.05\nexpect-visible UINoSuchScreen/btnOk\nquit\n");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("play.txt:2: expect-visible UINoSuchScreen/btnOk: not visible: no open screen "
                       "UINoSuchScreen (open: "),
              std::string::npos)
        << err;
}

TEST_F(GameSessionTest, FrameLimitBeforeTheScriptEndsIsAFailure) {
    testing::internal::CaptureStderr();
    int rc = RunScript("wait 10\nquit\n", {"--frames", "5"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("before the script finished"), std::string::npos) << err;
    EXPECT_EQ(RunScript("wait 0.05\nquit\n", {"--frames", "100"}), 0);
}

TEST_F(GameSessionTest, ScreenshotAtQuitHasTheAskedSize) {
    std::string shot = (dir / "q.png").string();
    CommandLine cl = CommandLine::Parse({"--headless", "--frames", "2", "--screen", "1080x2340",
                                         "--screenshot", shot, "--data-dir", (dir / "data").string()});
    EXPECT_EQ(RunGame(cl), 0);
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 2340));
}

// A start on a profile that does not change writes nothing, so it asks the disk for no sync
// (each one can cost a phone's flash tens of milliseconds).
TEST_F(GameSessionTest, AStartOnAnUnchangedProfileSyncsNothing) {
    const std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir",
                                           (dir / "data").string()};
    long before = engine::FullDiskVfs::SyncCount();
    ASSERT_EQ(RunGame(CommandLine::Parse(args)), 0);
    EXPECT_GT(engine::FullDiskVfs::SyncCount(), before) << "the new player is stored (and counted)";
    for (int start = 0; start < 2; ++start) {
        before = engine::FullDiskVfs::SyncCount();
        ASSERT_EQ(RunGame(CommandLine::Parse(args)), 0);
        EXPECT_EQ(engine::FullDiskVfs::SyncCount(), before) << "start " << start;
    }
}

// A folder that cannot be locked keeps nothing else off the progress: the start stops.
TEST_F(GameSessionTest, ADataFolderThatCannotBeLockedStopsTheStart) {
    std::ofstream(dir / "plain_file") << "not a folder";
    testing::internal::CaptureStderr();
    const int rc = RunGame(
        CommandLine::Parse({"--headless", "--frames", "2", "--data-dir", (dir / "plain_file").string()}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("cannot be locked for this game"), std::string::npos) << err;
}

TEST_F(GameSessionTest, HeadlessNeedsAnEnd) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(CommandLine::Parse({"--headless"})), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--frames N or --script FILE"), std::string::npos);
}

}  // namespace
}  // namespace lc::app
