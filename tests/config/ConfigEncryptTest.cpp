#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"
#include "core/AesCipher.h"
#include "core/GameSettings.h"

namespace lc {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempFolder;

class ConfigEncryptTest : public ::testing::Test {
  protected:
    void SetUp() override { ConfigManager::ClearAll(); }
    void TearDown() override { ConfigManager::ClearAll(); }

    ConfigLoadOptions Enciphered(const fs::path& folder, std::string password) const {
        ConfigLoadOptions o = test::PlainOptions(folder);
        o.encrypted = true;
        o.password = std::move(password);
        return o;
    }

    TempFolder folder_;
    LogCapture quiet_;
};

// Every table of the registry as JSON text, for comparing two loads.
std::string DumpAll() {
    std::string all;
    for (const ConfigTableInfo& t : ConfigRegistry::Tables()) all += t.dump().dump() + "\n";
    return all;
}

// The build writes an enciphered copy of the shipped data with the shipped settings' password.
TEST_F(ConfigEncryptTest, BuildsEncipheredCopyLoadsLikeThePlainFiles) {
    const fs::path enciphered = fs::path(LC_BINARY_DIR) / "testdata" / "config_encrypted";
    ASSERT_TRUE(fs::is_directory(enciphered)) << enciphered << " is made by the configcrypt build step";
    std::string error;
    ASSERT_TRUE(GameSettings::LoadFrom(fs::path(LC_SOURCE_DIR) / "assets/settings/GameSettings.json", &error))
        << error;
    const std::string password = GameSettings::Instance().ConfigPassword;
    GameSettings::ResetInstance();
    ConfigManager::InitLoadAllConfig(test::PlainOptions(test::ShippedConfigFolder()));
    const std::string plain = DumpAll();
    ConfigManager::ClearAll();
    ConfigManager::InitLoadAllConfig(Enciphered(enciphered, password));
    EXPECT_NE(test::ReadAll(enciphered / "hero.json").front(), '[') << "the copy is not plain JSON";
    EXPECT_EQ(DumpAll(), plain);
    EXPECT_FALSE(ConfigManager::Heros.empty());
}

TEST_F(ConfigEncryptTest, PlainTextIsRefusedWhenFilesAreEnciphered) {
    folder_.Write("Item.json", R"([{"itemId": 1}])");
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(Enciphered(folder_.Path(), "mpqtzrw"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Item.json"), std::string::npos) << r.error;
}

struct PasswordCase {
    std::string writtenWith;
    std::string loadedWith;
    bool loads;
};

class ConfigPasswordTest : public ConfigEncryptTest, public ::testing::WithParamInterface<PasswordCase> {};

// A short password is padded with '0' to 32 characters; a long one is cut to its first 32.
TEST_P(ConfigPasswordTest, KeyIsPaddedOrCutTo32Characters) {
    const PasswordCase& c = GetParam();
    folder_.Write("Item.json", AesCipher::Encrypt(R"([{"itemId": 1, "itemName": "强化石"}])", c.writtenWith));
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(Enciphered(folder_.Path(), c.loadedWith));
    EXPECT_EQ(r.ok, c.loads) << r.error;
    if (c.loads) {
        EXPECT_EQ(ConfigManager::Items[1].itemName, "强化石");
    }
}

const std::string k40 = "0123456789abcdefghijklmnopqrstuvwxyzABCD";

INSTANTIATE_TEST_SUITE_P(Passwords, ConfigPasswordTest,
                         ::testing::Values(PasswordCase{"mpqtzrw", "mpqtzrw", true},
                                           PasswordCase{"mpqtzrw", "mpqtzrw" + std::string(25, '0'), true},
                                           PasswordCase{"mpqtzrw", "mpqtzrw" + std::string(24, '0'), true},
                                           PasswordCase{"mpqtzrw", "mpqtzrx", false},
                                           PasswordCase{k40, k40.substr(0, 32), true},
                                           PasswordCase{k40, k40.substr(0, 32) + "anything after", true},
                                           PasswordCase{k40, k40.substr(0, 31), false}));

}  // namespace
}  // namespace lc
