#include "roles/LevelEnemyData.h"

#include <cmath>
#include <string>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "roles/BuffSum.h"
#include "roles/HeroBattleData.h"

namespace lc {

namespace {

const std::vector<double>& ArrayOrEmpty(const Configs::ConfigArray<double>& values) {
    static const std::vector<double> kEmpty;
    return values ? *values : kEmpty;
}

double ElementOrZero(const std::vector<double>& values, std::size_t k) {
    return k < values.size() ? values[k] : 0.0;
}

BaseEnemyData FromArray(const std::vector<double>& values) {
    return values.empty() ? BaseEnemyData() : BaseEnemyData(std::span<const double>(values));
}

// Completed small-boss periods: the layer divided by the first bossLayers entry, truncated.
int BossCount(int levelLayer, const Configs::Map& mapConfig) {
    if (!mapConfig.bossLayers || mapConfig.bossLayers->empty() || (*mapConfig.bossLayers)[0] == 0) {
        LC_LOG_ERROR(Battle,
                     "map " + std::to_string(mapConfig.mapId) + " needs a non-zero first bossLayers entry");
        return 0;
    }
    return static_cast<int>(std::trunc(static_cast<double>(levelLayer) / (*mapConfig.bossLayers)[0]));
}

}  // namespace

std::shared_ptr<LevelEnemyData> LevelEnemyData::CreateNewMonsterData(int monsterID, int levelLayer,
                                                                     const Configs::Map& mapConfig) {
    auto config = ConfigManager::Monsters.Share(monsterID);
    if (!config) return nullptr;
    auto data = std::make_shared<LevelEnemyData>();
    data->monsterConfig = config;
    const std::vector<double>& init = ArrayOrEmpty(config->initAttributes);
    const std::vector<double>& layerGrowth = ArrayOrEmpty(config->layerGrowthAttributes);
    const std::vector<double>& bossGrowth = ArrayOrEmpty(config->bossNumGrowthAttributes);
    data->baseEnemyData = FromArray(init);
    data->layerGrowthEnemyData = FromArray(layerGrowth);
    data->bossNumGrowthAttributesED = FromArray(bossGrowth);
    const int bossCount = BossCount(levelLayer, mapConfig);
    std::vector<double> values(init.size());
    for (std::size_t k = 0; k < init.size(); ++k) {
        values[k] = init[k] + ElementOrZero(layerGrowth, k) * (levelLayer - 1) +
                    ElementOrZero(bossGrowth, k) * bossCount;
    }
    data->SetLayerNumbers(values, mapConfig.monsterAttrRate);
    return data;
}

void LevelEnemyData::SetLayerNumbers(const std::vector<double>& values, float monsterAttrRate) {
    lastEnemyData = BaseEnemyData();
    cacheLastEnemyData = BaseEnemyData();
    const std::size_t n = std::min<std::size_t>(values.size(), BaseRoleData::configArrayLength);
    for (std::size_t k = 0; k < n; ++k) {
        const double value = values[k] * monsterAttrRate;
        lastEnemyData.SetItem(static_cast<int>(k) + 1, value);
        cacheLastEnemyData.SetItem(static_cast<int>(k) + 1, value);
    }
    lastEnemyData.HP = lastEnemyData.HPMax;
    cacheLastEnemyData.HP = cacheLastEnemyData.HPMax;
    lastEnemyData.ClampAll();
}

void LevelEnemyData::UpdateDatas() {
    BuffSum::Sum(buffDatas, buffDataSumValue, buffDataRateSumValue);
    BuffSum::Sum(debuffDatas, debuffDataSumValue, debuffDataRateSumValue);
    // Every rate applies to the layer value, never to another bonus.
    for (int attr = AttrId::HPMax; attr <= AttrId::hitStunTime; ++attr) {
        const double c = cacheLastEnemyData.Item(attr);
        lastEnemyData.SetItem(attr, c + battleGetRoleData.Item(attr) + c * battleGetRoleDataRatio.Item(attr) +
                                        buffDataSumValue.Item(attr) + c * buffDataRateSumValue.Item(attr) +
                                        debuffDataSumValue.Item(attr) +
                                        c * debuffDataRateSumValue.Item(attr));
    }
    if (GameSettings::Instance().IsDebug()) {
        for (int attr = AttrId::HPMax; attr <= AttrId::hitStunTime; ++attr) {
            lastEnemyData.AddItem(attr, testSetDataValues.Item(attr));
        }
    }
    lastEnemyData.ClampAll();
    if (!lastEnemyData.attackTime) lastEnemyData.attackTime.emplace();
    lastEnemyData.attackTime->atkIntervalTime = lastEnemyData.Attack_Interval();
}

void LevelEnemyData::Update(float deltaTime) {
    if (!lastEnemyData.attackTime) {
        lastEnemyData.attackTime.emplace();
        lastEnemyData.attackTime->atkIntervalTime = lastEnemyData.Attack_Interval();
    }
    lastEnemyData.attackTime->UpdateAtkCD(deltaTime);
    enemyStatusDatas.UpdateTime(deltaTime);
}

BeHurtInfo LevelEnemyData::BeHurt(const HeroBattleData& heroLevelData) {
    BaseEnemyData& me = lastEnemyData;
    BeHurtInfo info = me.RollNormalHit(heroLevelData.battleLastRoleData);
    if (!info.isDodge) {
        me.HP -= info.lastDamage;  // not floored
        isDie = me.HP < kDeathHp;
        info.reflectDamage = me.Get_ReflectValue(info.lastDamage);
    }
    Report(info);
    return info;
}

BeHurtInfo LevelEnemyData::BeHurtSkillDamage(const HeroBattleData* /*heroLevelData*/, double skillDamage,
                                             bool /*isCanCrit*/, int skill_ID) {
    BeHurtInfo info;
    info.attackType = skill_ID;
    info.lastDamage = std::fabs(skillDamage);
    lastEnemyData.HP -= info.lastDamage;
    isDie = lastEnemyData.HP < kDeathHp;
    Report(info);
    return info;
}

void LevelEnemyData::ReviveRole() {
    lastEnemyData.HP = lastEnemyData.HPMax;
    lastEnemyData.revive -= 1.0;
    isDie = false;
}

void LevelEnemyData::Report(const BeHurtInfo& info) const {
    if (actionBeHurtInfo) actionBeHurtInfo(info);
}

}  // namespace lc
