/*
 * Takes the backups screen through whole round trips: a saved profile is changed, brought back
 * from the daily copy or from a transfer code, and the coins are compared. The fixture points the
 * preference store at a temporary folder, starts a new player and saves once, which leaves exactly
 * one backup to restore from. Copies are made in the background, so the helpers wait for
 * BackupService to be idle before they count backups or go on. Confirm carries the change through
 * to its closing message, and the coin balance serves as the mark that tells one profile from the
 * other.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "LobbyTestSupport.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Paths.h"
#include "profile/BackupService.h"
#include "profile/PlayerData.h"

namespace lc::test {
namespace {

// The lobby of a new player on a store file of its own, with the backups screen opened from
// the settings; the first save of the day has made the daily copy.
class BackupsScreenTest : public LobbyFixture {
  protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The store has to be closed before it can be opened again below on this test's own
        // folder.
        engine::PrefsStore::Instance().Close();
        dir_ = std::filesystem::temp_directory_path() /
               ("lc_backups_screen_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        engine::Paths::SetDataFolder(dir_);
        BackupService::ResetForTests();
        std::string error;
        ASSERT_TRUE(engine::PrefsStore::Instance().Open(dir_, &error)) << error;
        StartGame(true);
        ASSERT_TRUE(PlayerData::Save(true));
        BackupService::WaitIdle();
        ASSERT_EQ(BackupService::List().size(), 1u);
    }
    void TearDown() override {
        // A copy still being written would put files into the folder while it is removed.
        BackupService::WaitIdle();
        LobbyFixture::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void OpenBackups() {
        ASSERT_TRUE(Click("UIMain/center/btnOpenSetting"));
        Seconds(0.4);
        ASSERT_TRUE(Click("UIMainSetting/bg/btnBackups"));
        Seconds(0.4);
        ASSERT_TRUE(Shown("UIBackups/bg"));
    }
    static void SetCoins(std::int64_t coins) {
        PlayerData::coin.value = coins;
        ASSERT_TRUE(PlayerData::Save(true));
        BackupService::WaitIdle();
    }
    // Yes on the question, then the copy made first and the change it waited for.
    void Confirm() {
        ASSERT_TRUE(ClickAt("UIPromptBool/bg/btnConfirm"));
        // The order matters: the change waits for its safety copy, so the copy must finish before
        // the frames that pick up its result are run.
        BackupService::WaitIdle();
        Pump();
        Seconds(0.5);
    }

    std::filesystem::path dir_;
};

TEST_F(BackupsScreenTest, RestoringTheDailyCopyBringsItsCoinsBackAndSaysSoOverTheLobby) {
    const std::int64_t before = PlayerData::coin.value;
    // Moves the live balance away from the one in the daily copy, so that getting the old number
    // back proves the restore.
    SetCoins(before + 5000);
    OpenBackups();
    EXPECT_NE(TextAt("UIBackups/bg/row_0/label").find("每日备份"), std::string::npos);
    ASSERT_TRUE(ClickAt("UIBackups/bg/row_0/btnRestore"));
    Seconds(0.4);
    Confirm();
    EXPECT_EQ(PlayerData::coin.value, before);
    EXPECT_NE(VisibleTexts("UIPromptConfirm").find("已从备份恢复"), std::string::npos)
        << VisibleTexts("UIPromptConfirm");
    EXPECT_FALSE(Shown("UIBackups/bg"));
    EXPECT_FALSE(Shown("UIMainSetting/bg"));
    // The profile that was replaced is itself kept.
    bool keptBeforeRestore = false;
    for (const BackupInfo& b : BackupService::List()) keptBeforeRestore |= b.kind == "before-restore";
    EXPECT_TRUE(keptBeforeRestore);
}

TEST_F(BackupsScreenTest, ACopiedTransferCodePastedBackAsksWithTheChangesThenImports) {
    const std::int64_t coins = PlayerData::coin.value;
    OpenBackups();
    ASSERT_TRUE(ClickAt("UIBackups/bg/btnCopyCode"));
    ASSERT_TRUE(engine::Clipboard::GetText().has_value());
    // The code was copied before this change and still holds the old balance; the import must
    // bring back coins, not coins + 777.
    SetCoins(coins + 777);
    ASSERT_TRUE(ClickAt("UIBackups/bg/btnPasteCode"));
    Seconds(0.4);
    const std::string question = VisibleTexts("UIPromptBool");
    EXPECT_NE(question.find(std::to_string(coins)), std::string::npos) << question;
    // ISO 8601 puts a T between date and time, so a capital T in the question means the raw
    // timestamp was shown.
    EXPECT_EQ(question.find('T'), std::string::npos) << "the export time reads as a date: " << question;
    Confirm();
    EXPECT_EQ(PlayerData::coin.value, coins);
    EXPECT_NE(VisibleTexts("UIPromptConfirm").find("存档已导入"), std::string::npos)
        << VisibleTexts("UIPromptConfirm");
    EXPECT_FALSE(Shown("UIBackups/bg"));
}

TEST_F(BackupsScreenTest, PastingWithoutACodeSaysSoAndChangesNothing) {
    const std::int64_t coins = PlayerData::coin.value;
    OpenBackups();
    // The clipboard does hold text here, so the refusal comes from the text not being a transfer
    // code.
    ASSERT_TRUE(engine::Clipboard::SetText("hello there"));
    ASSERT_TRUE(ClickAt("UIBackups/bg/btnPasteCode"));
    Seconds(0.2);
    EXPECT_FALSE(Shown("UIPromptBool/bg"));
    EXPECT_FALSE(TextAt("UIBackups/bg/textStatus").empty());
    EXPECT_EQ(PlayerData::coin.value, coins);
}

}  // namespace
}  // namespace lc::test
