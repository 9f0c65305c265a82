#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigManager.h"
#include "config/TestCanChangeConfig.h"
#include "core/AesCipher.h"

namespace lc {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempFolder;

// The developer override folder under the data folder, in Debug and Release.
class ConfigOverrideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ConfigManager::ClearAll();
        packaged_.Write("hero.json", "[\n{\"heroId\": 1, \"heroName\": \"packaged\"}\n]");
    }
    void TearDown() override {
        ConfigManager::ClearAll();
        TestCanChangeConfig::SetDataFolder({});
    }

    ConfigLoadOptions Options(bool debug) const {
        ConfigLoadOptions o;
        o.configFolder = packaged_.Path();
        o.debugMode = debug;
        o.dataFolder = data_.Path();
        return o;
    }
    fs::path OverrideFolder() const { return data_.Path() / "LayerCrawl_TestConfig"; }

    TempFolder packaged_;
    TempFolder data_;
    LogCapture log_;
};

TEST_F(ConfigOverrideTest, DebugWritesTheOverrideThenReadsItAndRewritesItWhenDeleted) {
    ConfigManager::InitLoadAllConfig(Options(true));
    const fs::path copy = OverrideFolder() / "hero.txt";  // named as the packaged file, not upper-cased
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(test::ReadAll(copy), test::ReadAll(packaged_.Path() / "hero.json"));
    const auto written = log_.At(engine::LogLevel::Info);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(
        written.back(),
        "config [hero]: read the shipped table and wrote it as the test override, path:\n" + copy.string());

    std::ofstream(copy, std::ios::binary) << "[\n{\"heroId\": 1, \"heroName\": \"edited\"}\n]";
    ConfigManager::InitLoadAllConfig(Options(true));
    EXPECT_EQ(ConfigManager::Heros[1].heroName, "edited");
    EXPECT_EQ(log_.At(engine::LogLevel::Info).back(), "config [hero]: read from the test override:\n" +
                                                          copy.string() +
                                                          "\n\n{\"heroId\": 1, \"heroName\": \"edited\"}");

    fs::remove(copy);
    ConfigManager::InitLoadAllConfig(Options(true));
    EXPECT_EQ(ConfigManager::Heros[1].heroName, "packaged");
    EXPECT_TRUE(fs::exists(copy));
}

TEST_F(ConfigOverrideTest, AMalformedOverrideIsNamedInTheError) {
    ConfigManager::InitLoadAllConfig(Options(true));
    std::ofstream(OverrideFolder() / "hero.txt", std::ios::binary) << "[{";
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(Options(true));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("hero.txt"), std::string::npos) << r.error;
}

TEST_F(ConfigOverrideTest, ReleaseDeletesTheOverrideFilesAndNeverReadsThem) {
    ConfigManager::InitLoadAllConfig(Options(true));
    std::ofstream(OverrideFolder() / "hero.txt", std::ios::binary)
        << "[{\"heroId\": 1, \"heroName\": \"edited\"}]";
    fs::create_directories(OverrideFolder() / "old");
    std::ofstream(OverrideFolder() / "old" / "map.txt") << "[]";

    ConfigManager::InitLoadAllConfig(Options(false));
    EXPECT_EQ(ConfigManager::Heros[1].heroName, "packaged");
    EXPECT_FALSE(fs::exists(OverrideFolder()));
}

TEST_F(ConfigOverrideTest, ReleaseLeavesFilesThatAreNotOverrides) {
    fs::create_directories(OverrideFolder());
    std::ofstream(OverrideFolder() / "hero.txt") << "[]";
    std::ofstream(OverrideFolder() / "notes.md") << "mine";
    ConfigManager::InitLoadAllConfig(Options(false));
    EXPECT_FALSE(fs::exists(OverrideFolder() / "hero.txt"));
    EXPECT_TRUE(fs::exists(OverrideFolder() / "notes.md"));
}

TEST_F(ConfigOverrideTest, EncipheredDebugOverrideHoldsThePackagedCipherText) {
    const std::string plain = "[{\"heroId\": 3, \"heroName\": \"密\"}]";
    const std::string cipher = AesCipher::Encrypt(plain, "mpqtzrw");
    fs::remove(packaged_.Path() / "hero.json");
    packaged_.Write("hero.json", cipher);
    ConfigLoadOptions o = Options(true);
    o.encrypted = true;
    o.password = "mpqtzrw";
    ConfigManager::InitLoadAllConfig(o);
    EXPECT_EQ(ConfigManager::Heros[3].heroName, "密");
    EXPECT_EQ(test::ReadAll(OverrideFolder() / "hero.txt"), cipher);
}

}  // namespace
}  // namespace lc
