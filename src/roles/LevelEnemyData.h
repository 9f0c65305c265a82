#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigsMap.h"
#include "config/ConfigsRole.h"
#include "core/MessageEvent.h"
#include "core/MsgKey.h"
#include "roles/BaseEnemyData.h"
#include "roles/BeHurtInfo.h"
#include "roles/BuffDatas.h"
#include "roles/DebuffDatas.h"
#include "roles/RoleStatusDatas.h"

namespace lc {

class HeroBattleData;

// The numbers of one monster cell for its layer, its fight bonuses and how it takes damage.
class LevelEnemyData {
  public:
    BaseEnemyData baseEnemyData;
    BaseEnemyData layerGrowthEnemyData;
    BaseEnemyData bossNumGrowthAttributesED;  // monsters only
    BaseEnemyData lastEnemyData;              // fighting vector; HP is the current HP
    BaseEnemyData cacheLastEnemyData;         // layer numbers before fight bonuses; never clamped
    BaseEnemyData battleGetRoleData;
    BaseEnemyData battleGetRoleDataRatio;
    std::string iconSprite;  // set by the board
    std::function<void(const BeHurtInfo&)> actionBeHurtInfo;
    BuffDatas buffDatas;
    BaseEnemyData buffDataSumValue;
    BaseEnemyData buffDataRateSumValue;
    DebuffDatas debuffDatas;
    BaseEnemyData debuffDataSumValue;
    BaseEnemyData debuffDataRateSumValue;
    BaseEnemyData testSetDataValues;  // developer offsets, counted in Debug only
    RoleStatusDatas enemyStatusDatas;
    std::shared_ptr<const Configs::Monster> monsterConfig;  // none for a boss
    bool isBoss = false;
    bool isDie = false;

    LevelEnemyData() = default;
    virtual ~LevelEnemyData() = default;
    LevelEnemyData(const LevelEnemyData&) = delete;
    LevelEnemyData& operator=(const LevelEnemyData&) = delete;

    // None when the Monster table is absent or lacks the id. `mapConfig` is the run's map.
    static std::shared_ptr<LevelEnemyData> CreateNewMonsterData(int monsterID, int levelLayer,
                                                                const Configs::Map& mapConfig);
    void Update(float deltaTime);
    void UpdateDatas();
    void SetTestParam(int type, double value) { testSetDataValues.AddItem(type, value); }
    BeHurtInfo BeHurt(const HeroBattleData& heroLevelData);
    BeHurtInfo BeHurtSkillDamage(const HeroBattleData* heroLevelData, double skillDamage, bool isCanCrit,
                                 int skill_ID);
    void AddRevive(double revive) { lastEnemyData.revive += revive; }
    void ReviveRole();

    // Below this HP a monster is dead (the single-precision 0.1).
    static constexpr double kDeathHp = static_cast<double>(0.1f);

  protected:
    // Stores the layer numbers (array element k = id k + 1) x rate in lastEnemyData and the cache.
    void SetLayerNumbers(const std::vector<double>& values, float monsterAttrRate);
    void Report(const BeHurtInfo& info) const;
};

namespace Msg {
// The board announces the attacked cell's enemy; the fight controller announces the kill.
inline constexpr MessageEvent<std::shared_ptr<LevelEnemyData>> Battle_SetAttackGrid{
    MsgKey::Battle_SetAttackGrid};
inline constexpr MessageEvent<std::shared_ptr<LevelEnemyData>> Battle_KillMonster{MsgKey::Battle_KillMonster};
}  // namespace Msg

}  // namespace lc
