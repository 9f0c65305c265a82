#include "core/LocalizationManager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"

namespace lc {
namespace {

using Lang = LocalizationLanguage;

TEST(LocalizationParseTest, DropsEmptyFieldsAndLinesOnEveryLineEnding) {
    const auto data = LocalizationManager::Parse(
        "a\t甲\tA\r\n"
        "\r\n"
        "b\t乙\tB\textra\n"
        "c\t\tC-only\r"
        "keyOnly\n"
        "d\t丁\n"
        "\t\te\t戊\tE");
    const auto& cn = data.at(Lang::ChineseSimplified);
    const auto& en = data.at(Lang::English);
    EXPECT_EQ(cn.at("a"), "甲");
    EXPECT_EQ(en.at("a"), "A");
    EXPECT_EQ(cn.at("b"), "乙");  // the fourth field is ignored
    EXPECT_EQ(en.at("b"), "B");
    EXPECT_EQ(cn.at("c"), "C-only");  // the empty Chinese field is dropped, English moves up
    EXPECT_EQ(en.count("c"), 0u);
    EXPECT_EQ(cn.count("keyOnly"), 0u);
    EXPECT_EQ(en.count("keyOnly"), 0u);
    EXPECT_EQ(cn.at("d"), "丁");
    EXPECT_EQ(en.count("d"), 0u);
    EXPECT_EQ(cn.at("e"), "戊");  // leading empty fields dropped too
    EXPECT_EQ(en.at("e"), "E");
    EXPECT_EQ(cn.size(), 5u);
}

TEST(LocalizationParseTest, ARepeatedKeyInOneLanguageFails) {
    EXPECT_THROW(LocalizationManager::Parse("a\t甲\tA\nb\t乙\na\t又\n"), LocalizationLoadError);
    EXPECT_THROW(LocalizationManager::Parse("a\t甲\na\t\t又"),
                 LocalizationLoadError);  // both land in Chinese
    try {
        LocalizationManager::Parse("x\t1\n\ny\t2\nx\t3");
        FAIL();
    } catch (const LocalizationLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("line 4"), std::string::npos) << e.what();
    }
    // A key-only line adds nothing, so the later full line is no repeat.
    EXPECT_NO_THROW(LocalizationManager::Parse("a\na\t甲\tA"));
}

class LocalizationManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("lc_lang_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "lang");
        std::ofstream(root_ / "lang" / "Language.tsv", std::ios::binary)
            << "hello\t你好\tHello\nbye\t再见\tBye\ngreet\t你好{0}@再见\tHi {0}\\nbye {1}\n";
        engine::Paths::SetResourceRoot(root_);
        GameSettings settings;
        settings.LanguageResource = "lang/Language.tsv";
        settings.DefaultLanguage = Lang::English;
        GameSettings::Replace(settings);
        engine::PrefsStore::Instance().OpenInMemory();
        LocalizationManager::ResetInstance();
    }
    void TearDown() override {
        LocalizationManager::ResetInstance();
        GameSettings::ResetInstance();
        engine::Paths::SetResourceRoot({});
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(LocalizationManagerTest, FirstStartStoresTheDefaultLanguageAsAnInteger) {
    ASSERT_FALSE(engine::PrefsStore::Instance().HasKey("localization_language"));
    LocalizationManager& m = LocalizationManager::Instance();
    EXPECT_EQ(m.CurrentLanguage(), Lang::English);
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt("localization_language", -1), 1);
    EXPECT_EQ(m.GetText("hello"), "Hello");
}

TEST_F(LocalizationManagerTest, AStoredLanguageWinsOverTheDefault) {
    engine::PrefsStore::Instance().SetInt("localization_language", 0);
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage(), Lang::ChineseSimplified);
    EXPECT_EQ(LocalizationManager::Instance().GetText("hello"), "你好");
}

TEST_F(LocalizationManagerTest, MissingKeyShowsTheKeyAndEmptyKeyShowsNothing) {
    LocalizationManager& m = LocalizationManager::Instance();
    EXPECT_EQ(m.GetText("nope"), "nope");
    EXPECT_EQ(m.GetText(""), "");
    EXPECT_EQ(m.GetText("bye", Lang::ChineseSimplified), "再见");
}

TEST_F(LocalizationManagerTest, FormatTextBreaksLinesAndFillsPlaceholders) {
    LocalizationManager& m = LocalizationManager::Instance();
    const std::string args[] = {"Ann", "Bo"};
    EXPECT_EQ(m.FormatText("greet", args), "Hi Ann\nbye Bo");
    EXPECT_EQ(m.FormatText("greet"), "Hi {0}\nbye {1}");  // no arguments: placeholders stay
    EXPECT_EQ(m.FormatText("greet", {}), m.FormatText("greet"));
    m.SetLanguage(Lang::ChineseSimplified);
    EXPECT_EQ(m.FormatText("greet", args), "你好Ann\n再见");
}

TEST_F(LocalizationManagerTest, SetLanguageStoresAndNotifiesInOrderButNotForTheCurrentOne) {
    LocalizationManager& m = LocalizationManager::Instance();
    std::vector<int> calls;
    m.AddLanguageChanged([&] { calls.push_back(1); });
    const int second = m.AddLanguageChanged([&] { calls.push_back(2); });
    m.SetLanguage(Lang::English);  // already current
    EXPECT_TRUE(calls.empty());
    m.SetLanguage(Lang::ChineseSimplified);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt("localization_language", -1), 0);
    EXPECT_EQ(m.GetText("hello"), "你好");
    m.RemoveLanguageChanged(second);
    m.SetLanguage(Lang::English);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(LocalizationManagerTest, ResetDataReloadsTheTable) {
    LocalizationManager& m = LocalizationManager::Instance();
    EXPECT_EQ(m.GetText("hello"), "Hello");
    std::ofstream(root_ / "lang" / "Language.tsv", std::ios::binary) << "hello\t你好\tHi there\n";
    EXPECT_EQ(m.GetText("hello"), "Hello");  // kept until reset
    m.ResetData();
    EXPECT_EQ(m.GetText("hello"), "Hi there");
    EXPECT_EQ(m.GetKes().at(Lang::English).size(), 1u);
}

TEST(ShippedLanguageTableTest, ParsesWithEveryKeyInBothLanguages) {
    std::ifstream in(std::filesystem::path(LC_SOURCE_DIR) / "assets/lang/Language.tsv", std::ios::binary);
    ASSERT_TRUE(in);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto data = LocalizationManager::Parse(text);
    EXPECT_FALSE(data.at(Lang::ChineseSimplified).empty());
    EXPECT_EQ(data.at(Lang::ChineseSimplified).size(), data.at(Lang::English).size());
}

}  // namespace
}  // namespace lc
