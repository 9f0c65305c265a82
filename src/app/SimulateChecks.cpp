#include "app/SimulateChecks.h"

#include <cstdint>
#include <initializer_list>

#include "battle/map/BattleDataManager.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelEnemyData.h"

namespace lc::app {

namespace {

// A finite value times zero is zero, an infinity or NaN times zero is NaN: the sum of them all is
// zero exactly when every value is finite. Four sums side by side, each value named, so the adds
// do not wait on one another: a frame's check of a few hundred values stays cheap.
struct NonFiniteMarks {
    double m[4] = {0.0, 0.0, 0.0, 0.0};

    void Add(const BaseRoleData& v) {
        m[0] += v.HP * 0.0 + v.def * 0.0 + v.addDamage * 0.0 + v.hitStunTime * 0.0;
        m[1] += v.HPMax * 0.0 + v.crit * 0.0 + v.suckBlood * 0.0 + v.revive * 0.0;
        m[2] += v.atk * 0.0 + v.dodge * 0.0 + v.reflect * 0.0 + v.attackInterval * 0.0;
        m[3] += v.atkSpeed * 0.0 + v.reduceDamage * 0.0 + v.hitStun * 0.0;
    }
    bool AllFinite() const { return m[0] + m[1] + m[2] + m[3] == 0.0; }
};
static_assert(BaseRoleData::paramLength == 14, "a new attribute belongs in NonFiniteMarks::Add");

bool AllOf(std::initializer_list<const BaseRoleData*> vectors) {
    NonFiniteMarks marks;
    for (const BaseRoleData* v : vectors) marks.Add(*v);
    return marks.AllFinite();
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
