#include "app/SimulateChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/map/BattleDataManager.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"
#include "roles/LevelEnemyData.h"

namespace lc::app {
namespace {

// A run that ended at 60 %: 10 coins, 5 experience and 3 diamonds won; 3 stones won, 1 kept;
// 2 pieces won, 1 kept.
std::shared_ptr<BattleDataManager> EndedRun() {
    auto run = std::make_shared<BattleDataManager>();
    run->coin = 10;
    run->exp = 5;
    run->diamond = 3;
    run->assetGetRate = 0.6f;
    run->battleGetItems.AddItem(1, 3);
    run->last_battleGetItems.AddItem(1, 1);
    run->battleGetEquips.equips.push_back(PlayerData_Equip(7, 1, 0, 0, 2));
    run->last_battleGetEquips.equips.push_back(PlayerData_Equip(7, 1, 0, 0, 1));
    return run;
}

TEST(SimulateChecks, SettlementMustAddExactlyTheKeptLoot) {
    const auto run = EndedRun();  // keeps 6 coins, 3 experience, 1 diamond, 1 stone, 1 piece
    const ProfileTotals before{100, 50, 5, 4, 2};
    struct Case {
        const char* what;
        ProfileTotals after;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"exactly the kept loot", {106, 53, 6, 5, 3}, true},
        {"the raw coins instead of the kept share", {110, 53, 6, 5, 3}, false},
        {"one experience short", {106, 52, 6, 5, 3}, false},
        {"no diamond", {106, 53, 5, 5, 3}, false},
        {"every stone won", {106, 53, 6, 7, 3}, false},
        {"the equipment forgotten", {106, 53, 6, 5, 2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimulateChecks::SettlementMatches(*run, before, c.after), c.matches) << c.what;
}

TEST(SimulateChecks, KeptMoreThanWonIsNeverConsistent) {
    const auto run = EndedRun();
    run->last_battleGetItems.AddItem(1, 3);  // 4 kept of 3 won
    EXPECT_FALSE(SimulateChecks::SettlementMatches(*run, {100, 50, 5, 4, 2}, {106, 53, 6, 8, 3}));
}

TEST(SimulateChecks, ANonFiniteValueInTheHeroOrTheEnemyIsSeen) {
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double bad : values) {
        auto run = std::make_shared<BattleDataManager>();
        run->current_HeroData = std::make_shared<HeroBattleData>(std::make_shared<HeroLobbyData>());
        run->current_MonsterData = std::make_shared<LevelEnemyData>();
        EXPECT_TRUE(SimulateChecks::AllFinite(*run));
        run->current_MonsterData->lastEnemyData.atk = bad;
        EXPECT_FALSE(SimulateChecks::AllFinite(*run)) << "enemy atk " << bad;
        run->current_MonsterData->lastEnemyData.atk = 1;
        run->current_HeroData->levelSkillGetRoleDataRatio.dodge = bad;
        EXPECT_FALSE(SimulateChecks::AllFinite(*run)) << "hero dodge rate " << bad;
        run->current_HeroData->levelSkillGetRoleDataRatio.dodge = 0;
        run->current_HeroData->battleLastRoleData.attackInterval = bad;
        EXPECT_FALSE(SimulateChecks::AllFinite(*run)) << "hero attack interval " << bad;
    }
}

// The check names each attribute: one left out would let its NaN pass.
TEST(SimulateChecks, EveryAttributeIsChecked) {
    auto run = std::make_shared<BattleDataManager>();
    run->current_HeroData = std::make_shared<HeroBattleData>(std::make_shared<HeroLobbyData>());
    BaseRoleData& hero = run->current_HeroData->battleLastRoleData;
    for (int id = 0; id < BaseRoleData::paramLength; ++id) {
        const double kept = hero.Item(id);
        hero.SetItem(id, std::numeric_limits<double>::quiet_NaN());
        EXPECT_FALSE(SimulateChecks::AllFinite(*run)) << "attribute id " << id;
        hero.SetItem(id, kept);
        EXPECT_TRUE(SimulateChecks::AllFinite(*run)) << "attribute id " << id;
    }
}

}  // namespace
}  // namespace lc::app
