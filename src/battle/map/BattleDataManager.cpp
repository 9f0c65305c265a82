#include "battle/map/BattleDataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "config/ConfigManager.h"
#include "core/MsgKey.h"
#include "core/TimeSpanHelp.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "profile/PlayerData.h"
#include "roles/LevelBossData.h"

namespace lc {

namespace {

std::vector<int> CopyOrEmpty(const Configs::ConfigArray<int>& values) {
    return values ? *values : std::vector<int>();
}

engine::RandomService& Random() {
    return engine::RandomService::Instance();
}

}  // namespace

std::shared_ptr<BattleDataManager> BattleDataManager::CreateNewData() {
    Instance = std::make_shared<BattleDataManager>();
    Instance->canPromptAdRevive = canPromptAdReviveMax;
    return Instance;
}

std::shared_ptr<BattleDataManager> BattleDataManager::StartNewRun(int selectedMapId, int heroId) {
    int mapId = ConfigManager::Maps.Contains(selectedMapId) ? selectedMapId : 1;
    PlayerData_MapLevel* record = PlayerData::allMapLevel.GetMap(mapId);
    if (record == nullptr && mapId != 1) {
        // Starting is no way to unlock a map: a locked selection plays the first map.
        LC_LOG_WARNING(Battle, "map " + std::to_string(mapId) + " is not unlocked; the run starts on map 1");
        mapId = 1;
        record = PlayerData::allMapLevel.GetMap(mapId);
    }
    if (record == nullptr) {
        // Every player owns the first map; a profile without it gets it back.
        LC_LOG_WARNING(Battle, "the profile had no record of map 1");
        record = &PlayerData::allMapLevel.AddMap(mapId);
    }
    record->mapLevelLayer = 1;
    auto run = CreateNewData();
    run->currentMapLayer = record;
    run->currentHeroID = heroId;
    run->Set_mapConfig(ConfigManager::Maps.Share(mapId));
    return run;
}

void BattleDataManager::Set_mapConfig(std::shared_ptr<const Configs::Map> map) {
    mapConfig = std::move(map);
    map_smallBossIds = mapConfig ? CopyOrEmpty(mapConfig->smallBossIds) : std::vector<int>();
    map_bigBossIds = mapConfig ? CopyOrEmpty(mapConfig->bigBossIds) : std::vector<int>();
    map_finalBossId = mapConfig ? CopyOrEmpty(mapConfig->finalBossId) : std::vector<int>();
    skillMaxLv = 0;
    for (const auto& e : ConfigManager::SkillLvs) skillMaxLv = std::max(skillMaxLv, e.record->skillLv);
}

void BattleDataManager::AddExp(int monsterExp) {
    exp += monsterExp;
    Msg::Battle_OnAddExp.Broadcast(monsterExp);
}

void BattleDataManager::AddCoin(int layerCoin) {
    coin += layerCoin;
    Msg::Battle_OnAddCoin.Broadcast(layerCoin);
}

void BattleDataManager::AddDiamond(int value) {
    diamond += value;
    Msg::Battle_OnAddDiamond.Broadcast(value);
}

void BattleDataManager::AddItem(int itemId, int itemCount) {
    battleGetItems.AddItem(itemId, itemCount);
    Msg::Battle_OnAdd_Item.Broadcast(itemId, itemCount);
}

void BattleDataManager::AddEquip(int equipID) {
    battleGetEquips.AddEquip(equipID, 0, 0);
    equipCount += 1.0f;
    Msg::Battle_OnAdd_Equip.Broadcast(equipID);
}

void BattleDataManager::CacheCombineAward(std::shared_ptr<const Configs::CombineAward> combineAward) {
    const int layer = currentMapLayer ? currentMapLayer->mapLevelLayer : 0;
    myCombineAwards_.push_back({layer, std::move(combineAward)});
}

void BattleDataManager::StartAutoBattleTime() {
    isAutoBattle = true;
    Msg::Battle_StartAuto.Broadcast();
}

void BattleDataManager::StopAutoBattleTime() {
    isAutoBattle = false;
    Msg::Battle_StopAuto.Broadcast();
}

void BattleDataManager::AdvanceLayer() {
    if (!currentMapLayer) return;
    if (currentMapLayer->succeedMaxLayer < currentMapLayer->mapLevelLayer) {
        currentMapLayer->succeedMaxLayer = currentMapLayer->mapLevelLayer;
    }
    succeedLayer = currentMapLayer->mapLevelLayer;
    currentMapLayer->mapLevelLayer += 1;
}

float BattleDataManager::PeekAssetGetRate() const {
    auto boss = std::dynamic_pointer_cast<LevelBossData>(current_MonsterData);
    if (boss && clearBossCount > 0 && boss->isDie) return 1.0f;
    // A run that never fought has its hero alive.
    if (!current_HeroData || !current_HeroData->isDie) return 0.6f;
    return 0.3f;
}

void BattleDataManager::DecideAssetGetRate() {
    assetGetRate = PeekAssetGetRate();
    isEnd = true;
    if (!currentMapLayer) return;
    PlayerData_MapLevel& m = *currentMapLayer;
    if (m.mapLevelLayer > 1 && m.succeedMaxLayer < m.mapLevelLayer) {
        m.succeedMaxLayer = m.mapLevelLayer - 1 + (isKillLastBoss ? 1 : 0);
    }
}

int BattleDataManager::Settled(float total) const {
    const float kept = std::trunc(total * assetGetRate);
    if (kept >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (kept <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(kept);
}

void BattleDataManager::UpdateLastEquipAndItems() {
    last_battleGetItems.ClearAll();
    last_battleGetEquips.ClearAllEquips();
    const float r = assetGetRate;
    for (const PlayerData_Item& stack : battleGetItems.items) {
        const int kept = static_cast<int>(r * static_cast<float>(stack.itemCount));
        if (kept > 0) last_battleGetItems.AddItem(stack.itemID, kept);
    }
    // A budget of pieces, spent from the earliest stack on; below one piece a draw decides.
    float budget = equipCount * r;
    for (const PlayerData_Equip& stack : battleGetEquips.equips) {
        for (int piece = 0; piece < stack.equipCount; ++piece) {
            if (budget < 1.0f && !(budget > Random().Value01())) {
                if (piece == 0) break;  // the whole stack is passed over
                continue;               // this piece is dropped
            }
            last_battleGetEquips.AddEquip(stack.equipID, stack.starLv, stack.starExp);
            budget -= 1.0f;
            if (budget < 0.0f) return;
        }
    }
}

std::vector<int> BattleDataManager::PackStacks(const std::vector<std::pair<int, int>>& stacks) {
    constexpr int kMaxCount = kPackFactor - 1;
    std::vector<int> packed;
    for (auto [id, count] : stacks) {
        if (id < 0 || static_cast<std::int64_t>(id) * kPackFactor + kMaxCount > INT_MAX) {
            LC_LOG_ERROR(Battle, "award id " + std::to_string(id) + " is too large to pack");
            continue;
        }
        // A count that would spill into the id digits is split over several entries.
        while (count > 0) {
            const int part = std::min(count, kMaxCount);
            packed.push_back(id * kPackFactor + part);
            count -= part;
        }
    }
    return packed;
}

std::vector<std::pair<int, int>> BattleDataManager::UnpackStacks(const std::vector<int>& packed) {
    std::vector<std::pair<int, int>> stacks;
    for (int entry : packed) stacks.emplace_back(entry / kPackFactor, entry % kPackFactor);
    return stacks;
}

BattleDataManager::BattleAwardDatas BattleDataManager::BuildAwardBundle() const {
    BattleAwardDatas bundle = cacheBattleAwardDatas_.value_or(BattleAwardDatas{});
    bundle.isCanGet = true;
    bundle.exp = exp;
    bundle.coin = coin;
    bundle.diamond = diamond;
    std::vector<std::pair<int, int>> equips, items;
    for (const auto& e : battleGetEquips.equips) equips.emplace_back(e.equipID, e.equipCount);
    for (const auto& i : battleGetItems.items) items.emplace_back(i.itemID, i.itemCount);
    bundle.equipIds = PackStacks(equips);
    bundle.itemIds = PackStacks(items);
    bundle.lastTime = TimeSpanHelp::NowMilliseconds();
    return bundle;
}

void BattleDataManager::SaveBattleAward() {
    cacheBattleAwardDatas_ = BuildAwardBundle();
    PlayerData::cacheBattleAwardDatas = *cacheBattleAwardDatas_;
    PlayerData::Save(true);
}

void BattleDataManager::ClearCacheBattleAward() {
    cacheBattleAwardDatas_ = BattleAwardDatas{};
    PlayerData::cacheBattleAwardDatas = *cacheBattleAwardDatas_;
}

std::shared_ptr<const Configs::Boss> BattleDataManager::GetRandomBoss(int levelNum, int& bossBaseLayer,
                                                                      int& bossTypeIndex) {
    bossBaseLayer = 0;
    bossTypeIndex = 0;
    if (!mapConfig || !mapConfig->bossLayers) return nullptr;
    const std::vector<int>& layers = *mapConfig->bossLayers;
    for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i) {
        const int period = layers[i];
        if (period == 0 || levelNum % period != 0) continue;  // 0 matches no layer, -1 every layer
        bossTypeIndex = i;
        bossBaseLayer = period;
        const int id = GetRandomBossID(i);
        if (id == 0) return nullptr;
        if (auto record = ConfigManager::Bosss.Share(id)) return record;
    }
    return nullptr;
}

int BattleDataManager::GetRandomBossID(int bossType) {
    switch (bossType) {
        case 0:
            return RandomListItemAndRemove(&map_smallBossIds, false);  // small bosses may repeat
        case 1:
            return RandomListItemAndRemove(&map_bigBossIds, true);
        case 2:
            return RandomListItemAndRemove(&map_finalBossId, true);
        default:
            return 0;
    }
}

int BattleDataManager::RandomListItemAndRemove(std::vector<int>* list, bool isRemove) {
    if (list == nullptr || list->empty()) return 0;
    const int value = (*list)[Random().Range(0, static_cast<int>(list->size()))];
    if (isRemove) list->erase(std::find(list->begin(), list->end(), value));
    return value;
}

float BattleDataManager::GetRandomCombineAwardValue() const {
    if (!mapConfig || !mapConfig->combineAwardRate || mapConfig->combineAwardRate->size() < 2) {
        LC_LOG_ERROR(Battle, "the run's map needs a combineAwardRate range of two values");
        return 1.0f;
    }
    const auto& range = *mapConfig->combineAwardRate;
    return Random().Range(range[0], range[1]);
}

}  // namespace lc
