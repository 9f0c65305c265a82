/*
 * Plays the browser's part against the lobby's backups screen: file offers, file picks and
 * clipboard reads are answered by the test, at a moment it chooses. The fixture starts a new
 * player on a temporary data folder and clicks through the settings to the screen. AnswerLater
 * then swaps in handlers that store the screen's callbacks in picks_ and reads_ instead of running
 * them. A test clicks a button, checks that a callback was stored, calls it with an answer, and
 * lets time run before it looks for the question prompt. The handlers capture the fixture, so
 * TearDown clears them first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UserFiles.h"
#include "profile/ProfileTransfer.h"
#include "profile/TransferCode.h"

namespace lc::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStatus = "UIBackups/bg/textStatus";

// The backups screen of a new player's lobby, on a data folder of its own, with the player's
// files and clipboard answered as the browser answers them: files offered are taken away, a
// picked file and the clipboard's text come in a later frame.
class BackupsLaterAnswersTest : public LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The process id and the test's name keep runs and tests that go on side by side out of
        // one another's files.
        dir_ = fs::temp_directory_path() / ("lc_backups_answers_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        engine::Paths::SetDataFolder(dir_);
        StartGame(true);
        ASSERT_TRUE(Click("UIMain/center/btnOpenSetting"));
        Seconds(0.4);
        ASSERT_TRUE(Click("UIMainSetting/bg/btnBackups"));
        Seconds(0.4);
        ASSERT_TRUE(Shown("UIBackups/bg"));
    }
    void TearDown() override {
        engine::UserFiles::SetBackend({}, {});
        engine::Clipboard::SetBackend({}, {});
        engine::Clipboard::SetRequester({});
        LobbyFixture::TearDown();
        // The folder is let go only after the base teardown, so it is still there while the lobby
        // is taken down.
        engine::Paths::SetDataFolder({});
        fs::remove_all(dir_);
    }

    // Picks and clipboard reads wait here until the test answers them.
    void AnswerLater() {
        // The first handler, for offering files, stays empty; the second gets the folder the
        // picked file must be put in and a callback to run once it is there.
        engine::UserFiles::SetBackend({}, [this](const fs::path& folder, std::function<void()> done) {
            pickFolder_ = folder;
            picks_.push_back(std::move(done));
        });
        engine::Clipboard::SetRequester(
            [this](engine::Clipboard::Received done) { reads_.push_back(std::move(done)); });
    }
    void ClosePrompts() {
        if (Shown("UIPromptBool/bg")) {
            ASSERT_TRUE(Click("UIPromptBool/bg/btnCancel"));
        }
        Seconds(0.4);
    }

    fs::path dir_;
    fs::path pickFolder_;
    std::vector<std::function<void()>> picks_;
    std::vector<engine::Clipboard::Received> reads_;
};

TEST_F(BackupsLaterAnswersTest, ExportOfferedToTheBrowserIsTakenAwayAndNamedAsDownloaded) {
    std::vector<fs::path> offered;
    engine::UserFiles::SetBackend(
        [&](const fs::path& file) {
            offered.push_back(file);
            // The file has to be complete on disk before it is offered, since the taker reads it
            // within this call.
            EXPECT_TRUE(fs::exists(file));
            return true;
        },
        {});
    ASSERT_TRUE(Click("UIBackups/bg/btnExport"));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].parent_path(), dir_ / ProfileTransfer::kExportFolder);
    const std::string status = TextAt(kStatus);
    EXPECT_NE(status.find(offered[0].filename().string()), std::string::npos) << status;
    EXPECT_EQ(status.find(dir_.string()), std::string::npos)
        << "the browser's folder means nothing to the player";
}

TEST_F(BackupsLaterAnswersTest, ExportOnTheDesktopStaysInTheFolderAndShowsItsPath) {
    ASSERT_TRUE(Click("UIBackups/bg/btnExport"));
    const std::string status = TextAt(kStatus);
    EXPECT_NE(status.find((dir_ / ProfileTransfer::kExportFolder).string()), std::string::npos) << status;
    EXPECT_FALSE(fs::is_empty(dir_ / ProfileTransfer::kExportFolder));
}

TEST_F(BackupsLaterAnswersTest, APickedFileIsAskedAboutOnceItArrives) {
    AnswerLater();
    ASSERT_TRUE(Click("UIBackups/bg/btnImport"));
    ASSERT_EQ(picks_.size(), 1u);
    EXPECT_EQ(pickFolder_, dir_ / ProfileTransfer::kImportFolder);
    Seconds(0.2);
    EXPECT_FALSE(Shown("UIPromptBool/bg")) << "nothing is asked before a file is picked";
    fs::create_directories(pickFolder_);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the callback below tells the screen to look in the folder.
    std::ofstream(pickFolder_ / "picked.json", std::ios::binary) << ProfileTransfer::ExportText();
    picks_[0]();
    Seconds(0.4);
    EXPECT_TRUE(Shown("UIPromptBool/bg"));
    ClosePrompts();
}

TEST_F(BackupsLaterAnswersTest, ThePastedCodeIsAskedAboutWhenTheClipboardAnswersAndNothingWhenItRefuses) {
    AnswerLater();
    ASSERT_TRUE(Click("UIBackups/bg/btnPasteCode"));
    ASSERT_EQ(reads_.size(), 1u);
    // An empty optional is how the clipboard says it gave no text; the screen must answer in its
    // status line and ask nothing.
    reads_[0](std::nullopt);
    Seconds(0.2);
    EXPECT_FALSE(Shown("UIPromptBool/bg"));
    const std::string refused = TextAt(kStatus);
    EXPECT_FALSE(refused.empty());

    ASSERT_TRUE(Click("UIBackups/bg/btnPasteCode"));
    // The second click must make a request of its own, so the answer goes to index 1 and not to
    // the callback already used.
    ASSERT_EQ(reads_.size(), 2u);
    reads_[1](TransferCode::Encode(ProfileTransfer::ExportText()));
    Seconds(0.4);
    EXPECT_TRUE(Shown("UIPromptBool/bg"));
    ClosePrompts();
}

TEST_F(BackupsLaterAnswersTest, AnAnswerAfterTheScreenClosedIsDropped) {
    AnswerLater();
    ASSERT_TRUE(Click("UIBackups/bg/btnImport"));
    // Both requests are left open when the screen closes. The answers given later are valid ones,
    // of the kind that raise the question in the tests above, so a missing prompt comes from the
    // closed screen and not from bad input.
    ASSERT_TRUE(Click("UIBackups/bg/btnPasteCode"));
    ASSERT_TRUE(Click("UIBackups/bg/btnClose"));
    Seconds(0.4);
    ASSERT_FALSE(Shown("UIBackups/bg"));
    fs::create_directories(pickFolder_);
    std::ofstream(pickFolder_ / "picked.json", std::ios::binary) << ProfileTransfer::ExportText();
    picks_.at(0)();
    reads_.at(0)(TransferCode::Encode(ProfileTransfer::ExportText()));
    Seconds(0.4);
    EXPECT_FALSE(Shown("UIPromptBool/bg"));
}

}  // namespace
}  // namespace lc::test
