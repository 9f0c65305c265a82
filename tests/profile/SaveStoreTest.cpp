#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ProfileTestEnv.h"
#include "RichProfile.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "profile/SaveStore.h"

namespace lc::test {
namespace {

using engine::PrefsStore;

struct Layout {
    SaveType type;
    bool encrypt;
};

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) {
    return std::string(info.param.type == SaveType::AllInOne ? "AllInOne" : "ByFields") +
           (info.param.encrypt ? "Enciphered" : "Plain");
}

class SaveLayoutTest : public ProfileTest, public ::testing::WithParamInterface<Layout> {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        UseLayout(GetParam().type, GetParam().encrypt);
    }
};

TEST_P(SaveLayoutTest, NewPlayerIsStoredToTheByte) {
    InitPlayerData();
    EXPECT_TRUE(PlayerData::isNewPlayer);
    EXPECT_TRUE(Logged("new player data made"));
    EXPECT_FALSE(PrefsStore::Instance().HasPendingChanges()) << "a new player is flushed at once";

    PrefsStore& store = PrefsStore::Instance();
    const bool enc = GetParam().encrypt;
    if (GetParam().type == SaveType::ByFields) {
        auto golden = ReadGoldenTable(enc ? "new_player_cipher.tsv" : "new_player_plain.tsv");
        ASSERT_EQ(golden.size(), PlayerData::SaveFields().size());
        for (const auto& [key, value] : golden) {
            ASSERT_TRUE(store.HasKey(key)) << key;
            EXPECT_EQ(store.GetString(key), value) << key;
        }
        EXPECT_FALSE(store.HasKey("player_save"));
    } else {
        std::string golden = TrimNewline(ReadGolden(enc ? "all_in_one_cipher.b64" : "all_in_one_plain.txt"));
        EXPECT_EQ(store.GetString("player_save"), golden);
        EXPECT_FALSE(store.HasKey("save_coin"));
    }

    // A second start loads it, is not new, and writes the same bytes again.
    lines_.clear();
    FillRichProfile(7);
    InitPlayerData();
    EXPECT_FALSE(PlayerData::isNewPlayer);
    EXPECT_FALSE(Logged("new player data made"));
    EXPECT_EQ(PlayerData::coin.value, 200);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 0);
    auto before = PlayerData::StoredEntries();
    PlayerData::Save(true);
    EXPECT_EQ(PlayerData::StoredEntries(), before);
}

TEST_P(SaveLayoutTest, RichProfileRoundTripsEveryField) {
    FillRichProfile(3);
    const auto texts = ProfileTexts();
    PlayerData::Save(true);
    const auto stored = PlayerData::StoredEntries();

    FillRichProfile(8);
    ASSERT_NE(ProfileTexts(), texts);
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_EQ(ProfileTexts(), texts);
    EXPECT_EQ(PlayerData::StoredEntries(), stored);
    EXPECT_TRUE(errors_.empty()) << errors_.front();

    // The hero's worn list is a list of its own after loading, not shared with another hero.
    ASSERT_EQ(PlayerData::allHero.heros.size(), 2u);
    EXPECT_NE(PlayerData::allHero.heros[0].heroEquips, PlayerData::allHero.heros[1].heroEquips);
    EXPECT_EQ(PlayerData::exp.value, 5000000003LL);
    EXPECT_EQ(PlayerData::FloatValue, 2233.4f + 3.0f);
}

TEST_P(SaveLayoutTest, EmptyStoreLoadsTheDefaultShape) {
    FillRichProfile(2);
    EXPECT_FALSE(PlayerData::Load());
    EXPECT_EQ(PlayerData::Lv, 10);
    EXPECT_EQ(PlayerData::StringValue, "DefaultStringValue");
    EXPECT_EQ(PlayerData::FloatValue, 0.0f);
    EXPECT_FALSE(PlayerData::isMonsterAttributeSwitch);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 0);
    EXPECT_EQ(PlayerData::coin, PlayerData_Currency{});
    EXPECT_TRUE(PlayerData::allHero.heros.empty());
    EXPECT_TRUE(PlayerData::TestEnumDict.empty());
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas, BattleAwardDatas{});
    EXPECT_TRUE(errors_.empty());
}

TEST_P(SaveLayoutTest, EmptyStringFieldReadsBackAsItsDefault) {
    FillRichProfile(1);
    PlayerData::StringValue = "";
    PlayerData::Save(false);
    FillRichProfile(2);
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::StringValue, "DefaultStringValue");
    if (GetParam().type == SaveType::ByFields) {
        EXPECT_EQ(PrefsStore::Instance().GetString("save_StringValue"), "")
            << "an empty text is stored unchanged";
    }
}

TEST_P(SaveLayoutTest, EveryFieldWritesItsLogLine) {
    FillRichProfile(1);
    PlayerData::Save(false);
    lines_.clear();
    PlayerData::Load();
    EXPECT_TRUE(Logged("field value, name:Lv, text:31, DefaultValue=10"));
    EXPECT_TRUE(Logged("field value, name:StringValue, text:状态 \"1\", DefaultValue=DefaultStringValue"));
    EXPECT_TRUE(Logged("field value, name:coin, text:{\"value\":1001}, DefaultValue="));
    EXPECT_EQ(lines_.size(), PlayerData::SaveFields().size());
}

TEST_P(SaveLayoutTest, UnchangedProfileWritesNothingNew) {
    FillRichProfile(1);
    PlayerData::Save(true);
    PlayerData::Save(false);
    EXPECT_FALSE(PrefsStore::Instance().HasPendingChanges());
    PlayerData::lookAdCount += 1;
    PlayerData::Save(false);
    EXPECT_TRUE(PrefsStore::Instance().HasPendingChanges());
    FillRichProfile(9);
    PlayerData::Load();
    EXPECT_EQ(PlayerData::lookAdCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SaveLayoutTest,
                         ::testing::Values(Layout{SaveType::ByFields, false},
                                           Layout{SaveType::ByFields, true},
                                           Layout{SaveType::AllInOne, false},
                                           Layout{SaveType::AllInOne, true}),
                         LayoutName);

class SaveStoreTest : public ProfileTest {};

TEST_F(SaveStoreTest, RichProfileTextsArePinned) {
    FillRichProfile(3);
    PlayerData::Save(false);
    PrefsStore& s = PrefsStore::Instance();
    EXPECT_EQ(s.GetString("save_FloatValue"), "2236.4");
    EXPECT_EQ(s.GetString("save_DoubleValue"), "446.2");
    EXPECT_EQ(s.GetString("save_BoolValue"), "True");
    EXPECT_EQ(s.GetString("save_TestDict"), R"({"103":{"Id":2,"Name":"x"},"-1":{"Id":3,"Name":"y"}})");
    EXPECT_EQ(s.GetString("save_TestStringDict"), R"({"k\"ey":{"Id":4,"Name":"中"}})");
    EXPECT_EQ(s.GetString("save_TestEnumDict"),
              R"({"Release":{"Id":5,"Name":"r"},"Debug":{"Id":3,"Name":"d"}})");
    EXPECT_EQ(s.GetString("save_exp"), R"({"value":5000000003})");
    EXPECT_EQ(
        s.GetString("save_allHero"),
        R"({"heros":[{"heroId":1,"heroLv":4,"heroEquips":[{"equipID":101,"equipType":1,"starLv":1,)"
        R"("starExp":0,"equipCount":1}]},{"heroId":3,"heroLv":1,"heroEquips":[{"equipID":102,)"
        R"("equipType":4,"starLv":2,"starExp":15,"equipCount":1},{"equipID":101,"equipType":1,"starLv":0,)"
        R"("starExp":3,"equipCount":1}]}]})");
    EXPECT_EQ(
        s.GetString("save_allEquips"),
        R"({"equips":[{"equipID":101,"equipType":1,"starLv":0,"starExp":0,"equipCount":2},)"
        R"({"equipID":101,"equipType":1,"starLv":1,"starExp":0,"equipCount":1},)"
        R"({"equipID":102,"equipType":4,"starLv":2,"starExp":33,"equipCount":1}],)"
        R"("cdkeys":[{"cdkey":"VIP888"},{"cdkey":"code3"}],)"
        R"("achievements":[{"taskType":1,"getAwardTaskIDs":[1,2]},{"taskType":3,"getAwardTaskIDs":[13]}]})");
    EXPECT_EQ(s.GetString("save_shops"),
              R"({"shops":[{"shopItemId":1,"getCount":2,"notGetBonusCount":0},)"
              R"({"shopItemId":2,"getCount":0,"notGetBonusCount":3}],"lastGetTime":1798000000003})");
    EXPECT_EQ(s.GetString("save_cacheBattleAwardDatas"),
              R"({"lastTime":1798027201002,"exp":15.5,"coin":0.1,"diamond":3,"equipIds":[10100002,10200001],)"
              R"("itemIds":[100008],"isCanGet":true})");
    EXPECT_EQ(s.GetString("save_isMonsterAttributeSwitch"), "True");
}

// Cipher texts from golden/make_cipher.sh (the openssl command line) over the UTF-8 bytes.
TEST_F(SaveStoreTest, RichProfileCipherTextsArePinned) {
    UseLayout(SaveType::ByFields, true);
    FillRichProfile(3);
    PlayerData::Save(false);
    PrefsStore& s = PrefsStore::Instance();
    EXPECT_EQ(s.GetString("save_TestStringDict"), "K78y2fAghKOuzaBSlEzJXb0TeLmYKOa55//6KTs2LRg=");
    EXPECT_EQ(s.GetString("save_StringValue"), "HERd7+YPKcDpOOqGL1G6VQ==");
    EXPECT_EQ(s.GetString("save_FloatValue"), "1PFQtmianhxmH0Dq1kGVeg==");
}

TEST_F(SaveStoreTest, DeletingOneKeyResetsOnlyThatField) {
    FillRichProfile(4);
    PlayerData::Save(true);
    PrefsStore::Instance().DeleteKey("save_coin");
    FillRichProfile(9);
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::coin.value, 0);
    EXPECT_EQ(PlayerData::diamond.value, 13);
    EXPECT_EQ(PlayerData::lookAdCount, 4);
}

TEST_F(SaveStoreTest, BooleansReadInAnyLetterCase) {
    auto& s = PrefsStore::Instance();
    for (const char* text : {"True", "true", "TRUE"}) {
        s.SetString("save_isMonsterAttributeSwitch", text);
        PlayerData::isMonsterAttributeSwitch = false;
        EXPECT_TRUE(PlayerData::Load());
        EXPECT_TRUE(PlayerData::isMonsterAttributeSwitch) << text;
    }
    s.SetString("save_isMonsterAttributeSwitch", "fALSE");
    PlayerData::isMonsterAttributeSwitch = true;
    PlayerData::Load();
    EXPECT_FALSE(PlayerData::isMonsterAttributeSwitch);
    s.SetString("save_Lv", "abc");
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Lv, 10) << "an unparsable number takes the DefaultValue";
    EXPECT_TRUE(errors_.empty()) << "an unparsable number is not an error";
}

TEST_F(SaveStoreTest, AllInOneEmptyObjectFindsNothing) {
    UseLayout(SaveType::AllInOne, false);
    PrefsStore::Instance().SetString("player_save", "{}");
    EXPECT_FALSE(PlayerData::Load());
    UseLayout(SaveType::AllInOne, true);
    PrefsStore::Instance().SetString("player_save", "");
    EXPECT_FALSE(PlayerData::Load());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SaveStoreTest, EncipheredEmptyValueIsStoredEmpty) {
    UseLayout(SaveType::ByFields, true);
    PlayerData::StringValue = "";
    PlayerData::coin = PlayerData_Currency(200);
    PlayerData::Save(false);
    EXPECT_EQ(PrefsStore::Instance().GetString("save_StringValue"), "");
    EXPECT_EQ(PrefsStore::Instance().GetString("save_coin"), "prm2/4rimCvNEllOjGSXNQ==");
}

TEST_F(SaveStoreTest, UndecipherableValueIsAbsentAndLoggedByKey) {
    FillRichProfile(5);
    PlayerData::Save(true);  // plain
    UseLayout(SaveType::ByFields, true);
    PrefsStore::Instance().SetString("save_coin", "prm2/4rimCvNEllOjGSXNQ==");  // {"value":200}
    FillRichProfile(6);
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::coin.value, 200);
    EXPECT_EQ(PlayerData::diamond.value, 0);
    EXPECT_EQ(PlayerData::Lv, 10);
    EXPECT_TRUE(LoggedError("save_diamond"));
    EXPECT_TRUE(LoggedError("save_allHero"));
    EXPECT_FALSE(LoggedError("save_coin"));
}

TEST_F(SaveStoreTest, JsonThatDoesNotFitIsAbsentAndLoggedByKey) {
    FillRichProfile(5);
    PlayerData::Save(true);
    auto& s = PrefsStore::Instance();
    s.SetString("save_allHero", R"({"heros":[{"heroId":"one"}]})");
    s.SetString("save_battleAD", "{not json");
    FillRichProfile(6);
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_TRUE(PlayerData::allHero.heros.empty());
    EXPECT_EQ(PlayerData::battleAD, PlayerData_BattleAD{});
    EXPECT_EQ(PlayerData::coin.value, 1005);
    EXPECT_TRUE(LoggedError("save_allHero"));
    EXPECT_TRUE(LoggedError("save_battleAD"));
    EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(SaveStoreTest, UnreadableAllInOneEntryStartsEmpty) {
    UseLayout(SaveType::AllInOne, false);
    FillRichProfile(5);
    PlayerData::Save(false);
    std::string text = PrefsStore::Instance().GetString("player_save");
    PrefsStore::Instance().SetString("player_save", text.substr(0, text.size() / 2));
    EXPECT_FALSE(PlayerData::Load());
    EXPECT_TRUE(LoggedError("player_save"));
    EXPECT_EQ(PlayerData::coin.value, 0);

    // One member that is not a string: only that field is lost.
    errors_.clear();
    PrefsStore::Instance().SetString("player_save", R"({"save_coin":{"value":5},"save_lookAdCount":"12"})");
    EXPECT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::lookAdCount, 12);
    EXPECT_EQ(PlayerData::coin.value, 0);
    EXPECT_TRUE(LoggedError("save_coin"));
}

// The launch saves a new player over whatever it could not read; the original must survive.
TEST_F(SaveStoreTest, UnreadableEntriesAreKeptAsideBeforeTheNextSave) {
    struct Case {
        SaveType type;
        bool encrypt;
        std::string key;
        std::string stored;
        bool integerRow = false;  // stored as an integer entry where a string belongs
    };
    const std::vector<Case> cases = {
        {SaveType::AllInOne, true, "player_save", "bm90IG91ciBjaXBoZXI="},
        {SaveType::AllInOne, false, "player_save", "{\"save_coin\":"},
        {SaveType::ByFields, true, "save_coin", "bm90IG91ciBjaXBoZXI="},
        {SaveType::ByFields, false, "save_allHero", R"({"heros":[{"heroId":"one"}]})"},
        {SaveType::ByFields, false, "save_coin", "987654", true},
        {SaveType::AllInOne, false, "player_save", "31337", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.stored);
        PrefsStore::Instance().DeleteAll();
        UseLayout(c.type, c.encrypt);
        if (c.integerRow)
            PrefsStore::Instance().SetInt(c.key, std::stoi(c.stored));
        else
            PrefsStore::Instance().SetString(c.key, c.stored);
        errors_.clear();
        InitPlayerData();
        EXPECT_TRUE(LoggedError(c.key));
        EXPECT_EQ(SaveStore::UnreadableKeys(), std::vector<std::string>{c.key});
        PlayerData::Save(true);
        EXPECT_EQ(PrefsStore::Instance().GetString(c.key + ".unreadable"), c.stored);
        EXPECT_NE(PrefsStore::Instance().GetString(c.key), c.stored);

        // A second unreadable load keeps the first original, not the new player's text.
        PrefsStore::Instance().SetString(c.key, "garbage");
        PlayerData::Load();
        EXPECT_EQ(PrefsStore::Instance().GetString(c.key + ".unreadable"), c.stored);
        EXPECT_EQ(SaveStore::UnreadableKeys(), std::vector<std::string>{c.key});
        PlayerData::Save(true);
        PlayerData::Load();
        EXPECT_TRUE(SaveStore::UnreadableKeys().empty()) << "a readable store has nothing to tell";
    }
}

TEST_F(SaveStoreTest, CipherUsesTheSettingsPassword) {
    GameSettings::Instance().SavePassword = "mpqtzrw";
    EXPECT_EQ(PlayerData::GetKeyBytes(), "mpqtzrw0000000000000000000000000");
    EXPECT_EQ(PlayerData::Encrypt("{\"value\":10}"), "9U6FgV+JoMSZ1MBVqaqWsQ==");
    EXPECT_EQ(PlayerData::Decrypt("9U6FgV+JoMSZ1MBVqaqWsQ=="), "{\"value\":10}");
    GameSettings::Instance().SavePassword = "another";
    EXPECT_NE(PlayerData::Decrypt("9U6FgV+JoMSZ1MBVqaqWsQ=="), std::optional<std::string>("{\"value\":10}"));
}

}  // namespace
}  // namespace lc::test
