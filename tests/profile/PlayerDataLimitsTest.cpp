#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ProfileTestEnv.h"
#include "profile/InitPlayerData.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataLimits.h"

namespace lc::test {
namespace {

using engine::PrefsStore;

class PlayerDataLimitsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        for (int lv : {1, 2, 3}) {
            Configs::HeroLv row;
            row.heroLv = lv;
            ConfigManager::HeroLvs.Add(lv, row);
        }
        Configs::Campsite tent;
        tent.buildingId = 1;
        tent.levels = std::vector<Configs::CampsiteLv>{{1, 10, 5, 0}, {2, 20, 9, 0}};
        ConfigManager::Campsites.Add(1, tent);
    }
    // A stored profile with one edited entry, loaded as at start-up.
    void LoadWith(const std::string& key, const std::string& text) {
        PrefsStore::Instance().DeleteAll();
        PrefsStore::Instance().SetString("save_lookAdCount", "1");
        PrefsStore::Instance().SetString(key, text);
        lines_.clear();
        InitPlayerData();
        ASSERT_FALSE(PlayerData::isNewPlayer);
    }
    bool LoggedPart(const std::string& part) const {
        for (const std::string& l : lines_) {
            if (l.find("save value out of range") != std::string::npos && l.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};

// Each edited value comes back inside its range with a log line naming it.
TEST_F(PlayerDataLimitsTest, EditedValuesAreClampedOnLoad) {
    struct Case {
        std::string key, text, logged;
        std::function<bool()> fixed;
    };
    const std::vector<Case> cases = {
        {"save_coin", R"({"value":-5})", "coin -5 -> 0", [] { return PlayerData::coin.value == 0; }},
        {"save_diamond", R"({"value":-9223372036854775808})", "diamond",
         [] { return PlayerData::diamond.value == 0; }},
        {"save_allHero",
         R"({"heros":[{"heroId":1,"heroLv":99999,"heroEquips":[]},{"heroId":3,"heroLv":-4}]})", "heroLv",
         [] { return PlayerData::allHero.heros[0].heroLv == 3 && PlayerData::allHero.heros[1].heroLv == 1; }},
        {"save_allItems", R"({"items":[{"itemID":1,"itemCount":-50}]})", "itemCount",
         [] { return PlayerData::allItems.items[0].itemCount == 0; }},
        {"save_campsite",
         R"({"buildings":[{"buildingId":1,"campsiteLv":7},{"buildingId":9,"campsiteLv":3}]})",
         "campsite 1 campsiteLv 7 -> 2",
         [] { return PlayerData::campsite.GetLv(1) == 2 && PlayerData::campsite.GetLv(9) == 0; }},
        {"save_battleAD", R"({"lastResetTime":9223372036854775807,"battleAuto_AdCount":1})", "lastResetTime",
         [] { return PlayerData::battleAD.lastResetTime == 0; }},
        {"save_cacheBattleAwardDatas",
         R"({"lastTime":5,"exp":-1,"coin":1e308,"diamond":2,"equipIds":[-100001,10100001,99900003,10200002],)"
         R"("itemIds":[100002,500188,100000],"isCanGet":true})",
         "equipIds",
         [] {
             const BattleAwardDatas& b = PlayerData::cacheBattleAwardDatas;
             return b.exp == 0 && b.coin == 1e308 && b.equipIds == std::vector<int>{10100001, 10200002} &&
                    b.itemIds == std::vector<int>{100002};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LoadWith(c.key, c.text);
        EXPECT_TRUE(c.fixed());
        EXPECT_TRUE(LoggedPart(c.logged));
    }
    // A sound profile changes nothing.
    LoadWith("save_coin", R"({"value":9223372036854775807})");
    EXPECT_EQ(PlayerData::coin.value, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(PlayerDataLimits::Clamp(), 0);
}

}  // namespace
}  // namespace lc::test
