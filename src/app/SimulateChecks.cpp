#include "app/SimulateChecks.h"

#include <initializer_list>

#include "battle/map/BattleDataManager.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelEnemyData.h"

namespace lc::app {

namespace {

// A finite value times zero is zero, an infinity or NaN times zero is NaN: the sum of them all is
// zero exactly when every value is finite. No branch per value, so a frame's check is cheap.
double NonFiniteMark(const BaseRoleData& v) {
    double mark = v.attackInterval * 0.0;
    for (int id = 0; id < BaseRoleData::paramLength; ++id) mark += v.Item(id) * 0.0;
    return mark;
}

bool AllOf(std::initializer_list<const BaseRoleData*> vectors) {
    double mark = 0.0;
    for (const BaseRoleData* v : vectors) mark += NonFiniteMark(*v);
    return mark == 0.0;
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
