#include "core/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/Paths.h"

using namespace lc;
namespace fs = std::filesystem;

namespace {

class GameSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("lc_settings_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "settings");
        engine::Paths::SetResourceRoot(dir_);
        GameSettings::ResetInstance();
    }
    void TearDown() override {
        GameSettings::ResetInstance();
        engine::Paths::SetResourceRoot({});
        fs::remove_all(dir_);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "settings" / name) << text;
        return dir_ / "settings" / name;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(GameSettingsTest, NoAssetGivesConstructorDefaults) {
    const GameSettings& s = GameSettings::Instance();
    EXPECT_TRUE(s.AllowPlayerClick);
    EXPECT_EQ(s.SavePassword, "mpqtzrw");
    EXPECT_EQ(s.ConfigPassword, "mpqtzrw");
    EXPECT_EQ(s.SaveType, SaveType::ByFields);
    EXPECT_FALSE(s.SaveEncrypt);
    EXPECT_FALSE(s.ConfigIsEncrypt);
    EXPECT_EQ(s.Mode, RuntimeMode::Debug);
    EXPECT_EQ(s.DesignResolution.x, 750.0f);
    EXPECT_EQ(s.DesignResolution.y, 1334.0f);
    EXPECT_EQ(s.DefaultLanguage, LocalizationLanguage::ChineseSimplified);
    EXPECT_EQ(s.PrefabPath, "");
}

TEST_F(GameSettingsTest, BuiltInAssetOverlaysOnlyItsFields) {
    Write("GameSettings.json",
          R"({"Mode":"Release","SaveType":0,"PrefabPath":"ui","DesignResolution":[720,1280]})");
    const GameSettings& s = GameSettings::Instance();
    EXPECT_EQ(s.Mode, RuntimeMode::Release);
    EXPECT_EQ(s.SaveType, SaveType::AllInOne);
    EXPECT_EQ(s.PrefabPath, "ui");
    EXPECT_EQ(s.DesignResolution.x, 720.0f);
    EXPECT_EQ(s.SavePassword, "mpqtzrw");  // untouched default
}

TEST_F(GameSettingsTest, LoadFromReplacesAndBadFileKeepsCurrent) {
    Write("GameSettings.json", R"({"Mode":"Release"})");
    EXPECT_EQ(GameSettings::Instance().Mode, RuntimeMode::Release);
    const fs::path other = Write("other.json", R"({"SaveEncrypt":true})");
    ASSERT_TRUE(GameSettings::LoadFrom(other));
    EXPECT_TRUE(GameSettings::Instance().SaveEncrypt);
    EXPECT_EQ(GameSettings::Instance().Mode, RuntimeMode::Debug);  // defaults + that file only

    struct Bad {
        const char* text;
        const char* mentions;
    };
    for (const Bad& b :
         {Bad{"{\"Mode\":", "JSON"}, Bad{"{\"Moed\":\"Debug\"}", "Moed"}, Bad{"{\"Mode\":\"Fast\"}", "Mode"},
          Bad{"{\"SaveEncrypt\":\"yes\"}", "SaveEncrypt"}, Bad{"[1]", "object"},
          Bad{"{\"LogLevels\":{\"fight\":\"debug\"}}", "unknown log domain \"fight\""},
          Bad{"{\"LogLevels\":{\"battle\":\"loud\"}}", "not one of debug, info"},
          Bad{"{\"LogLevels\":[\"battle=debug\"]}", "LogLevels"}}) {
        std::string error;
        EXPECT_FALSE(GameSettings::LoadFrom(Write("bad.json", b.text), &error)) << b.text;
        EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_TRUE(GameSettings::Instance().SaveEncrypt);
    }
    std::string error;
    EXPECT_FALSE(GameSettings::LoadFrom(dir_ / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST_F(GameSettingsTest, LogLevelsAreReadByDomain) {
    Write("GameSettings.json", R"({"LogLevels":{"battle":"debug","save":"error"}})");
    const std::vector<std::pair<std::string, std::string>> expected = {{"battle", "debug"},
                                                                       {"save", "error"}};
    EXPECT_EQ(GameSettings::Instance().LogLevels, expected);
}

TEST(ShippedGameSettings, ReleaseAndDebugVariantsLoad) {
    const fs::path root = fs::path(LC_SOURCE_DIR) / "assets" / "settings";
    ASSERT_TRUE(GameSettings::LoadFrom(root / "GameSettings.json"));
    const GameSettings release = GameSettings::Instance();
    EXPECT_EQ(release.Mode, RuntimeMode::Release);
    EXPECT_EQ(release.projectConfigFolderPath, "config");
    EXPECT_EQ(release.PrefabPath, "ui");
    ASSERT_TRUE(GameSettings::LoadFrom(root / "GameSettings.Debug.json"));
    EXPECT_EQ(GameSettings::Instance().Mode, RuntimeMode::Debug);
    EXPECT_EQ(GameSettings::Instance().LanguageResource, release.LanguageResource);
    GameSettings::ResetInstance();
}
