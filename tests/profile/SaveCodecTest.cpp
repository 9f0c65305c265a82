#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "profile/BattleAwardDatas.h"
#include "profile/CollectionItem.h"
#include "profile/PlayerData_AllHero.h"
#include "profile/PlayerData_BattleAD.h"
#include "profile/SaveCodec.h"
#include "profile/SaveField.h"
#include "profile/SaveJsonReader.h"

namespace lc {
namespace {

TEST(SaveNumberTextTest, WritesShortestRoundTripOfOwnPrecision) {
    EXPECT_EQ(SaveNumberText::Format(2233.4f), "2233.4");
    EXPECT_EQ(SaveNumberText::Format(443.2), "443.2");
    EXPECT_EQ(SaveNumberText::Format(0.1f), "0.1");
    EXPECT_EQ(SaveNumberText::Format(0.1), "0.1");
    EXPECT_EQ(SaveNumberText::Format(12.0), "12");
    EXPECT_EQ(SaveNumberText::Format(-0.5f), "-0.5");
    EXPECT_EQ(SaveNumberText::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(SaveNumberText::Format(true), "True");
    EXPECT_EQ(SaveNumberText::Format(false), "False");
    EXPECT_EQ(SaveNumberText::Format(std::numeric_limits<double>::infinity()), "Infinity");
}

// Plain decimals unless the number has more integer digits than its type's round-trip
// precision (17 double, 9 float) or starts after the fourth decimal place; then d.dddE+XX.
TEST(SaveNumberTextTest, LargeAndTinyMagnitudesUseTheInvariantLayout) {
    struct DoubleCase {
        double value;
        const char* text;
    };
    for (const DoubleCase& c :
         {DoubleCase{100000.0, "100000"}, DoubleCase{1e6, "1000000"}, DoubleCase{2500000.0, "2500000"},
          DoubleCase{1e16, "10000000000000000"}, DoubleCase{1e17, "1E+17"}, DoubleCase{-1.5e300, "-1.5E+300"},
          DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00001, "1E-05"}, DoubleCase{1.25e-7, "1.25E-07"},
          DoubleCase{0.0, "0"}, DoubleCase{-0.0, "-0"}, DoubleCase{0.1 + 0.2, "0.30000000000000004"}}) {
        EXPECT_EQ(SaveNumberText::Format(c.value), c.text) << c.text;
        EXPECT_EQ(SaveNumberText::ParseDouble(c.text), c.value) << c.text;
    }
    struct FloatCase {
        float value;
        const char* text;
    };
    for (const FloatCase& c : {FloatCase{1e6f, "1000000"}, FloatCase{1e8f, "100000000"},
                               FloatCase{1e9f, "1E+09"}, FloatCase{16777216.0f, "16777216"},
                               FloatCase{3.4028235e38f, "3.4028235E+38"}, FloatCase{1e-5f, "1E-05"}}) {
        EXPECT_EQ(SaveNumberText::Format(c.value), c.text) << c.text;
        EXPECT_EQ(SaveNumberText::ParseFloat(c.text), c.value) << c.text;
    }
    BattleAwardDatas b;
    b.coin = 100000;
    EXPECT_NE(ToSaveJson(b).find(R"("coin":100000,)"), std::string::npos) << ToSaveJson(b);
}

TEST(SaveNumberTextTest, ParsesWholeInvariantTextOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    for (const Case& c :
         {Case{"42", 42}, Case{" -7 ", -7}, Case{"+5", 5}, Case{"", std::nullopt}, Case{"4x", std::nullopt},
          Case{"3.5", std::nullopt}, Case{"2147483648", std::nullopt}, Case{"+-1", std::nullopt}}) {
        EXPECT_EQ(SaveNumberText::ParseInt(c.text), c.value) << c.text;
    }
    EXPECT_EQ(SaveNumberText::ParseFloat("2233.4"), 2233.4f);
    EXPECT_EQ(SaveNumberText::ParseDouble("1e3"), 1000.0);
    EXPECT_FALSE(SaveNumberText::ParseDouble("1,5"));
    for (const char* t : {"True", "true", "TRUE", "tRuE"}) EXPECT_EQ(SaveNumberText::ParseBool(t), true) << t;
    for (const char* t : {"False", "false", "FALSE"}) EXPECT_EQ(SaveNumberText::ParseBool(t), false) << t;
    for (const char* t : {"1", "yes", "", "Truee"}) EXPECT_FALSE(SaveNumberText::ParseBool(t)) << t;
}

TEST(SaveCodecTest, RecordsAreCompactInDeclarationOrder) {
    BattleAwardDatas b;
    b.lastTime = 1798027200123;
    b.exp = 12.5;
    b.coin = 3;
    b.equipIds = {10100002, 10200001};
    b.isCanGet = true;
    EXPECT_EQ(ToSaveJson(b),
              R"({"lastTime":1798027200123,"exp":12.5,"coin":3,"diamond":0,"equipIds":[10100002,10200001],)"
              R"("itemIds":[],"isCanGet":true})");

    PlayerData_AllHero heroes;
    heroes.AddHero(7);
    heroes.heros[0].heroEquips->push_back(PlayerData_Equip{101, 2, 1, 30, 1});
    EXPECT_EQ(ToSaveJson(heroes),
              R"({"heros":[{"heroId":7,"heroLv":1,"heroEquips":[{"equipID":101,"equipType":2,"starLv":1,)"
              R"("starExp":30,"equipCount":1}]}]})");
}

TEST(SaveCodecTest, DictionariesKeyByDigitsNamesAndText) {
    OrderedDict<int, CollectionItem> byInt;
    byInt[5] = {1, "a"};
    byInt[-2] = {2, "b\"q\n"};
    EXPECT_EQ(ToSaveJson(byInt), R"({"5":{"Id":1,"Name":"a"},"-2":{"Id":2,"Name":"b\"q\n"}})");
    OrderedDict<RuntimeMode, CollectionItem> byEnum;
    byEnum[RuntimeMode::Release] = {3, "发布"};
    byEnum[RuntimeMode::Debug] = {4, ""};
    std::string text = ToSaveJson(byEnum);
    EXPECT_EQ(text, R"({"Release":{"Id":3,"Name":"发布"},"Debug":{"Id":4,"Name":""}})");

    OrderedDict<RuntimeMode, CollectionItem> back;
    std::string error;
    ASSERT_TRUE(FromSaveJson(text, back, error)) << error;
    EXPECT_EQ(back, byEnum);
    ASSERT_TRUE(FromSaveJson(R"({"debug":{"Id":1},"1":{"Id":2}})", back, error)) << error;
    EXPECT_EQ(back.Find(RuntimeMode::Debug)->Id, 1);
    EXPECT_EQ(back.Find(RuntimeMode::Release)->Id, 2);
    EXPECT_FALSE(FromSaveJson(R"({"Staging":{"Id":1}})", back, error));
}

// Long dictionaries are read in one pass: the written order stays, and a key met again (as the
// same member name, or as another text of the same key) replaces the earlier value in its place,
// in a small record-like object and in one long enough to be indexed alike.
TEST(SaveCodecTest, RepeatedKeysReplaceInPlaceAndOrderStaysAtAnyLength) {
    for (const int entries : {3, 40}) {
        SCOPED_TRACE(entries);
        std::string text = "{";
        for (int i = entries; i > 0; --i)
            text += "\"" + std::to_string(i) + "\":{\"Id\":" + std::to_string(i) + "},";
        text += R"("2":{"Id":-2},"01":{"Id":-1}})";
        OrderedDict<int, CollectionItem> read;
        std::string error;
        ASSERT_TRUE(FromSaveJson(text, read, error)) << error;
        ASSERT_EQ(read.size(), static_cast<std::size_t>(entries));
        std::vector<int> keys, ids;
        for (const auto& [key, item] : read) {
            keys.push_back(key);
            ids.push_back(item.Id);
        }
        std::vector<int> expectKeys, expectIds;
        for (int i = entries; i > 0; --i) {
            expectKeys.push_back(i);
            expectIds.push_back(i == 2 ? -2 : i == 1 ? -1 : i);
        }
        EXPECT_EQ(keys, expectKeys);
        EXPECT_EQ(ids, expectIds);

        SaveJson json;
        ASSERT_TRUE(SaveJsonReader::Parse(text, json, &error)) << error;
        EXPECT_EQ(json.size(), static_cast<std::size_t>(entries + 1)) << "\"01\" is a member of its own";
        EXPECT_EQ(json["2"]["Id"], -2);
        EXPECT_EQ(json.begin().key(), std::to_string(entries));
    }
}

TEST(SaveCodecTest, FloatsInsideJsonKeepTheirOwnText) {
    std::vector<float> v{2233.4f, 0.3f};
    EXPECT_EQ(ToSaveJson(v), "[2233.4,0.3]");
    std::vector<float> back;
    std::string error;
    ASSERT_TRUE(FromSaveJson("[2233.4,0.3]", back, error));
    EXPECT_EQ(back, v);
}

TEST(SaveCodecTest, ReadingKeepsInitialValuesOfMissingMembersAndIgnoresUnknownOnes) {
    PlayerData_Hero h;
    std::string error;
    ASSERT_TRUE(FromSaveJson(R"({"heroId":4,"future":[1,2],"HEROEQUIPS":null})", h, error)) << error;
    EXPECT_EQ(h.heroId, 4);
    EXPECT_EQ(h.heroLv, 1);
    ASSERT_NE(h.heroEquips, nullptr);
    EXPECT_TRUE(h.heroEquips->empty());
}

TEST(SaveCodecTest, TextThatCannotBeTheTypeFailsNamingTheMember) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    for (const Case& c : {Case{R"({"heros":[{"heroId":"x"}]})", "heroId"}, Case{R"({"heros":{}})", "heros"},
                          Case{R"({"heros":[{"heroLv":3000000000}]})", "heroLv"},
                          Case{R"({"heros":[{"heroLv":1.5}]})", "heroLv"}, Case{R"([1,2])", "object"},
                          Case{R"({"heros":[)", "JSON"}}) {
        PlayerData_AllHero heroes;
        heroes.AddHero(9);
        std::string error;
        EXPECT_FALSE(FromSaveJson(c.json, heroes, error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(heroes.heros.size(), 1u) << "a failed read must leave the value untouched";
    }
    BattleAwardDatas b;
    std::string error;
    ASSERT_TRUE(FromSaveJson(R"({"lastTime":9007199254740993,"exp":3.0,"coin":2})", b, error)) << error;
    EXPECT_EQ(b.lastTime, 9007199254740993);
    EXPECT_EQ(b.coin, 2.0);
}

TEST(SaveFieldTest, ValueTextsByKindOfType) {
    int i = 5;
    std::string s = "abc";
    float f = 2233.4f;
    bool b = true;
    PlayerData_BattleAD ad;
    ad.battleSpeed_AdCounts = {1, 0, 2, 0};
    EXPECT_EQ(MakeSaveField("i", &i).toText(), "5");
    EXPECT_EQ(MakeSaveField("s", &s).toText(), "abc");
    EXPECT_EQ(MakeSaveField("f", &f).toText(), "2233.4");
    EXPECT_EQ(MakeSaveField("b", &b).toText(), "True");
    EXPECT_EQ(MakeSaveField("ad", &ad).toText(),
              R"({"lastResetTime":0,"battleAuto_AdCount":0,"battleSpeed_AdCounts":[1,0,2,0]})");
}

TEST(SaveFieldTest, MissingOrUnparsableTextsGiveTheDefaultShape) {
    int i = 5;
    std::string s = "abc";
    bool b = true;
    PlayerData_BattleAD ad;
    ad.battleAuto_AdCount = 3;
    SaveField fi = MakeSaveField("i", &i, std::optional<int>(10));
    SaveField fs = MakeSaveField("s", &s, std::optional<std::string>("Def"));
    SaveField fb = MakeSaveField("b", &b);
    SaveField fa = MakeSaveField("ad", &ad);
    std::string error;
    const std::string junk = "junk", empty, seven = "7", falseText = "false";

    EXPECT_TRUE(fi.fromText(nullptr, error));
    EXPECT_EQ(i, 10);
    EXPECT_TRUE(fi.fromText(&seven, error));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(fi.fromText(&junk, error));
    EXPECT_EQ(i, 10);
    EXPECT_EQ(fi.defaultText, "10");

    EXPECT_TRUE(fs.fromText(&empty, error));
    EXPECT_EQ(s, "Def");
    EXPECT_TRUE(fs.fromText(&junk, error));
    EXPECT_EQ(s, "junk");

    EXPECT_TRUE(fb.fromText(&falseText, error));
    EXPECT_FALSE(b);
    b = true;
    EXPECT_TRUE(fb.fromText(&junk, error));
    EXPECT_FALSE(b);
    EXPECT_EQ(fb.defaultText, "");

    EXPECT_TRUE(fa.fromText(&empty, error));
    EXPECT_EQ(ad, PlayerData_BattleAD{});
    ad.battleAuto_AdCount = 3;
    EXPECT_FALSE(fa.fromText(&junk, error));
    EXPECT_EQ(ad, PlayerData_BattleAD{}) << "an unreadable record is treated as absent";
}

}  // namespace
}  // namespace lc
