#include <gtest/gtest.h>

#include <set>

#include "ads/AdSettings.h"

namespace lc {
namespace {

TEST(AdSettingsTest, GetUnitIdByIndex) {
    AdSettings s;
    s.SetUnitId(AdKind::Reward, "a", 0);
    s.SetUnitId(AdKind::Reward, "b", 5);  // past the end: appended
    EXPECT_EQ(s.CurrentUnits(AdKind::Reward), (AdSettings::Units{"a", "b"}));
    EXPECT_EQ(s.GetUnitId(AdKind::Reward, 0), "a");
    EXPECT_EQ(s.GetUnitId(AdKind::Reward, 1), "b");
    EXPECT_EQ(s.GetUnitId(AdKind::Reward, 5), "b");
    EXPECT_EQ(s.GetUnitId(AdKind::Splash, 0), "");
    EXPECT_EQ(s.GetUnitId(AdKind::Splash, -1), "");
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(s.GetUnitId(AdKind::Reward, -1));
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
    s.SetUnitId(AdKind::Reward, "c", 0);
    EXPECT_EQ(s.GetUnitId(AdKind::Reward, 0), "c");
}

TEST(AdSettingsTest, ReadsTheAssetFormAndRejectsFaults) {
    AdSettings s;
    std::string error;
    ASSERT_TRUE(s.ReadJson(R"({"_comment":"x","m_Android_AppId":"1234567","m_iOS_AppId":"1234567",
        "m_Android_Reward_Units":["r1"],"m_iOS_Reward_Units":["r1"],"m_BannerSize":[300,100],
        "m_TestFillResult":"PlayFail","m_TestAdSeconds":2.5})",
                           &error))
        << error;
    EXPECT_EQ(s.AppId(), "1234567");
    EXPECT_EQ(s.GetUnitId(AdKind::Reward, 0), "r1");
    EXPECT_EQ(s.BannerSize(), (AdSettings::Size{300, 100}));
    EXPECT_EQ(s.m_TestFillResult, AdTestFill::PlayFail);
    EXPECT_FLOAT_EQ(s.m_TestAdSeconds, 2.5f);

    const std::vector<std::pair<std::string, std::string>> faults = {
        {R"({"m_Unknown":1})", "unknown setting \"m_Unknown\""},
        {R"({"m_BannerSize":[1]})", "m_BannerSize"},
        {R"({"m_Android_Reward_Units":"r1"})", "m_Android_Reward_Units"},
        {R"({"m_TestFillResult":"Sometimes"})", "m_TestFillResult"},
        {R"({"m_TestAdSeconds":-1})", "m_TestAdSeconds"},
        {R"([1])", "object"},
    };
    for (const auto& [text, why] : faults) {
        AdSettings t;
        std::string e;
        EXPECT_FALSE(t.ReadJson(text, &e)) << text;
        EXPECT_NE(e.find(why), std::string::npos) << e;
        EXPECT_EQ(t.BannerSize(), (AdSettings::Size{320, 150}));  // unchanged
    }
}

TEST(AdSettingsTest, TheShippedAssetLoads) {
    AdSettings::ResetInstance();
    const AdSettings& s = AdSettings::Instance();
    EXPECT_EQ(s.AppId().size(), 7u);
    EXPECT_FALSE(s.GetUnitId(AdKind::Reward, 0).empty());
    EXPECT_FALSE(s.GetUnitId(AdKind::Splash, 0).empty());
    EXPECT_EQ(s.m_TestFillResult, AdTestFill::Success);
    AdSettings::ResetInstance();
}

}  // namespace
}  // namespace lc
