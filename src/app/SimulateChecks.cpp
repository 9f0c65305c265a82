#include "app/SimulateChecks.h"

#include <cmath>
#include <initializer_list>

#include "battle/map/BattleDataManager.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelEnemyData.h"

namespace lc::app {

namespace {

bool Finite(const BaseRoleData& v) {
    for (int id = 0; id < BaseRoleData::paramLength; ++id) {
        if (!std::isfinite(v.Item(id))) return false;
    }
    return std::isfinite(v.attackInterval);
}

bool AllOf(std::initializer_list<const BaseRoleData*> vectors) {
    for (const BaseRoleData* v : vectors) {
        if (!Finite(*v)) return false;
    }
    return true;
}

bool HeroFinite(const HeroBattleData& h) {
    return AllOf({&h.levelGetRoleData, &h.levelGetRoleDataRatio, &h.levelRoleData, &h.battleGetRoleData,
                  &h.battleGetRoleDataRatio, &h.levelSkillGetRoleData, &h.levelSkillGetRoleDataRatio,
                  &h.battleLastRoleData, &h.buffDatasSumValue, &h.buffDatasRateSumValue,
                  &h.debuffDataSumValue, &h.debuffDataRateSumValue});
}

bool EnemyFinite(const LevelEnemyData& e) {
    return AllOf({&e.baseEnemyData, &e.layerGrowthEnemyData, &e.bossNumGrowthAttributesED, &e.lastEnemyData,
                  &e.cacheLastEnemyData, &e.battleGetRoleData, &e.battleGetRoleDataRatio, &e.buffDataSumValue,
                  &e.buffDataRateSumValue, &e.debuffDataSumValue, &e.debuffDataRateSumValue});
}

std::int64_t Pieces(const PlayerData_Items& items) {
    std::int64_t n = 0;
    for (const auto& stack : items.items) n += stack.itemCount;
    return n;
}

std::int64_t Pieces(const PlayerData_Equips& equips) {
    std::int64_t n = 0;
    for (const auto& stack : equips.equips) n += stack.equipCount;
    return n;
}

}  // namespace

ProfileTotals ProfileTotals::OfProfile() {
    return {PlayerData::coin.value, PlayerData::exp.value, PlayerData::diamond.value,
            Pieces(PlayerData::allItems), Pieces(PlayerData::allEquips)};
}

bool SimulateChecks::AllFinite(const BattleDataManager& run) {
    if (run.current_HeroData && !HeroFinite(*run.current_HeroData)) return false;
    return !run.current_MonsterData || EnemyFinite(*run.current_MonsterData);
}

bool SimulateChecks::SettlementMatches(const BattleDataManager& run, const ProfileTotals& before,
                                       const ProfileTotals& after) {
    const std::int64_t keptItems = Pieces(run.last_battleGetItems),
                       keptEquips = Pieces(run.last_battleGetEquips);
    return after.coin - before.coin == run.GetLast_coin() && after.exp - before.exp == run.GetLast_exp() &&
           after.diamond - before.diamond == run.GetLast_diamond() &&
           after.items - before.items == keptItems && after.equips - before.equips == keptEquips &&
           keptItems <= Pieces(run.battleGetItems) && keptEquips <= Pieces(run.battleGetEquips) &&
           run.GetLast_coin() <= run.coin && run.GetLast_exp() <= run.exp &&
           run.GetLast_diamond() <= run.diamond;
}

}  // namespace lc::app
