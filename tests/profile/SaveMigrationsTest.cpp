// Saves carry a format version; a store of an older version is converted as it loads, before
// any field reads it, and stored in the current version at the next save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProfileTestEnv.h"
#include "RichProfile.h"
#include "profile/PlayerData.h"
#include "profile/SaveMigrations.h"
#include "profile/SaveStore.h"

namespace lc::test {
namespace {

using engine::PrefsStore;

// One way of storing a profile, paired with the golden file that holds a new player in that form.
struct Layout {
    const char* name;
    SaveType type;
    bool encrypt;
    const char* golden;  // a new player as today's build stores it: format 0, no version entry
};

// The ByFields files are tables of key and value, the AllInOne files a single text. The order
// matters in one place: the test of a bad version entry takes the first row.
const Layout kLayouts[] = {
    {"ByFields", SaveType::ByFields, false, "new_player_plain.tsv"},
    {"ByFields enciphered", SaveType::ByFields, true, "new_player_cipher.tsv"},
    {"AllInOne", SaveType::AllInOne, false, "all_in_one_plain.txt"},
    {"AllInOne enciphered", SaveType::AllInOne, true, "all_in_one_cipher.b64"},
};

// The made-up change of format 1: a currency is kept in hundredths.
void CoinsInHundredths(SaveMigrations::Texts& texts) {
    // Conversions work on the texts by key, before any record type reads them. {"value":200}
    // becomes {"value":20000}, and a store without the entry is left without it. The enciphered
    // layouts pass with the same function, so it is given deciphered text.
    auto it = texts.find("save_coin");
    if (it == texts.end()) return;
    nlohmann::ordered_json coin = nlohmann::ordered_json::parse(it->second);
    coin["value"] = coin["value"].get<long long>() * 100;
    it->second = coin.dump();
}

// The list of conversions belongs to the process and not to the fixture, so what a test adds must
// be taken off again before the next test counts versions.
class SaveMigrationsTest : public ProfileTest {
  protected:
    // Cleaning up here and not at the end of the test body also covers a test that an ASSERT cut
    // short.
    void TearDown() override {
        while (SaveMigrations::CurrentVersion() > shippedVersion_) SaveMigrations::RemoveLast();
        ProfileTest::TearDown();
    }

    // Today's store of a new player, byte for byte, in the layout's form.
    static void StoreGoldenNewPlayer(const Layout& layout) {
        PrefsStore& store = PrefsStore::Instance();
        // This also removes the version entry of the round before. Without that, the golden texts
        // would pass for a newer format and would not be converted.
        store.DeleteAll();
        UseLayout(layout.type, layout.encrypt);
        if (layout.type == SaveType::AllInOne) {
            // The golden file may end in a newline that is no part of the stored value.
            store.SetString("player_save", TrimNewline(ReadGolden(layout.golden)));
        } else {
            for (const auto& [key, value] : ReadGoldenTable(layout.golden)) store.SetString(key, value);
        }
    }

    static std::string Version() {
        return PrefsStore::Instance().GetString(std::string(SaveStore::kFormatVersionKey), "<none>");
    }

    // Read while the fixture is constructed, before the test body can add a conversion.
    const int shippedVersion_ = SaveMigrations::CurrentVersion();
};

TEST_F(SaveMigrationsTest, AStoreWithoutAVersionIsTodaysFormatAndReadsAsItIs) {
    ASSERT_EQ(shippedVersion_, 0) << "a shipped conversion needs a store of its old format here";
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        StoreGoldenNewPlayer(layout);
        EXPECT_TRUE(PlayerData::Load());
        EXPECT_EQ(PlayerData::coin.value, 200);
        EXPECT_EQ(Version(), "<none>") << "loading writes nothing";
        // Saving adds the version entry and nothing else: the golden texts compared below must
        // come out with the same bytes.
        PlayerData::Save(true);
        EXPECT_EQ(Version(), "0");
        if (layout.type == SaveType::AllInOne) {
            EXPECT_EQ(PrefsStore::Instance().GetString("player_save"),
                      TrimNewline(ReadGolden(layout.golden)));
        } else {
            for (const auto& [key, value] : ReadGoldenTable(layout.golden))
                EXPECT_EQ(PrefsStore::Instance().GetString(key), value)
                    << key << ": the bytes stay as they were";
        }
        EXPECT_TRUE(errors_.empty()) << errors_.front();
    }
}

TEST_F(SaveMigrationsTest, AnOlderFormatIsConvertedBeforeItIsReadAndStoredAtTheNextSave) {
    // One added conversion raises the current version from 0 to 1, so the golden stores, which
    // carry no version, count as one step behind.
    SaveMigrations::Add(CoinsInHundredths);
    ASSERT_EQ(SaveMigrations::CurrentVersion(), 1);
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        StoreGoldenNewPlayer(layout);
        EXPECT_TRUE(PlayerData::Load());
        EXPECT_EQ(PlayerData::coin.value, 20000);
        EXPECT_EQ(PlayerData::exp.value, 200) << "other fields as stored";
        EXPECT_EQ(Version(), "<none>");

        PlayerData::Save(true);
        EXPECT_EQ(Version(), "1");
        // The live value is spoiled so that 20000 has to come from the store. A second conversion
        // would give 2000000.
        PlayerData::coin.value = 0;
        EXPECT_TRUE(PlayerData::Load());
        EXPECT_EQ(PlayerData::coin.value, 20000) << "a store of the current format is not converted again";
        // The other layouts hold this value enciphered or inside one large text, so the direct
        // comparison is made for plain fields alone.
        if (layout.type == SaveType::ByFields && !layout.encrypt) {
            EXPECT_EQ(PrefsStore::Instance().GetString("save_coin"), "{\"value\":20000}");
        }
        EXPECT_TRUE(errors_.empty()) << errors_.front();
    }
}

TEST_F(SaveMigrationsTest, AVersionThatIsNoNumberReadsAsTheOldestFormat) {
    SaveMigrations::Add(CoinsInHundredths);
    StoreGoldenNewPlayer(kLayouts[0]);
    // The coin count proves that the conversion still ran, and the log check that the odd version
    // text was reported.
    PrefsStore::Instance().SetString(std::string(SaveStore::kFormatVersionKey), "one");
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::coin.value, 20000);
    EXPECT_TRUE(LoggedError("format version \"one\""));
}

}  // namespace
}  // namespace lc::test
