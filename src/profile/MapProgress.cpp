#include "profile/MapProgress.h"

#include "config/ConfigManager.h"
#include "core/MsgKey.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"

namespace lc {

bool MapProgress::IsUnlocked(int mapId) {
    return PlayerData::allMapLevel.GetMap(mapId) != nullptr;
}

bool MapProgress::HasDiamondFor(const Configs::Map& map) {
    return PlayerData::diamond.IsCanCost(map.unlockCostDiamond);
}

bool MapProgress::HasSucceedPreMap(const Configs::Map& map) {
    if (map.preMapId <= 0) return true;
    const PlayerData_MapLevel* pre = PlayerData::allMapLevel.GetMap(map.preMapId);
    return pre != nullptr && IsCleared(*pre);
}

MapProgress::UnlockRefusal MapProgress::CheckUnlock(int mapId) {
    const Configs::Map* map = ConfigManager::Maps.Find(mapId);
    if (map == nullptr) return UnlockRefusal::UnknownMap;
    if (IsUnlocked(mapId)) return UnlockRefusal::AlreadyUnlocked;
    if (!HasDiamondFor(*map)) return UnlockRefusal::NotEnoughDiamond;
    if (!HasSucceedPreMap(*map)) return UnlockRefusal::PreMapNotCleared;
    return UnlockRefusal::None;
}

MapProgress::UnlockRefusal MapProgress::Unlock(int mapId) {
    const UnlockRefusal refusal = CheckUnlock(mapId);
    if (refusal != UnlockRefusal::None) return refusal;
    if (!PlayerData::diamond.Cost(ConfigManager::Maps.At(mapId).unlockCostDiamond))
        return UnlockRefusal::NotEnoughDiamond;
    PlayerData::allMapLevel.AddMap(mapId);
    PlayerData::currentSelectedMapID = mapId;
    return UnlockRefusal::None;
}

bool MapProgress::Select(int mapId) {
    if (!IsUnlocked(mapId) || PlayerData::currentSelectedMapID == mapId) return false;
    PlayerData::currentSelectedMapID = mapId;
    return true;
}

bool MapProgress::IsFirstClearAwardWaiting(const PlayerData_MapLevel& record) {
    return IsCleared(record) && !record.isGetFirstFinishAward;
}

bool MapProgress::AnyFirstClearAwardWaiting() {
    for (const PlayerData_MapLevel& m : PlayerData::allMapLevel.maps)
        if (IsFirstClearAwardWaiting(m)) return true;
    return false;
}

MapProgress::Award MapProgress::FirstClearAward(const Configs::Map& map) {
    Award a;
    if (!map.firstFinishAward) return a;
    const std::vector<int>& v = *map.firstFinishAward;
    int* fields[] = {&a.exp, &a.coin, &a.diamond, &a.equipId};
    for (size_t i = 0; i < 4 && i < v.size(); ++i) *fields[i] = v[i];
    return a;
}

MapProgress::AwardRefusal MapProgress::TakeFirstClearAward(PlayerData_MapLevel& record) {
    const Configs::Map* map = ConfigManager::Maps.Find(record.mapId);
    if (map == nullptr) return AwardRefusal::UnknownMap;
    if (!IsCleared(record)) return AwardRefusal::NotCleared;
    if (record.isGetFirstFinishAward) return AwardRefusal::AlreadyTaken;
    LC_LOG_INFO(Save, "first-clear award claimed");
    const Award a = FirstClearAward(*map);
    PlayerData::coin.Add(a.coin, false);
    PlayerData::diamond.Add(a.diamond, false);
    PlayerData::exp.Add(a.exp, false);
    if (ConfigManager::Equips.Contains(a.equipId)) {
        PlayerData::allEquips.AddEquip(a.equipId, 0, 0);
    } else if (a.equipId > 0) {
        LC_LOG_ERROR(Save, "first-clear award equipment not in the equipment table: map " +
                               std::to_string(record.mapId) + " equipment " + std::to_string(a.equipId));
    }
    Msg::UpdateTopAssetUI.Broadcast();
    record.isGetFirstFinishAward = true;
    return AwardRefusal::None;
}

int MapProgress::NextUnlockableMap() {
    for (const auto& e : ConfigManager::Maps)
        if (!IsUnlocked(e.key) && HasSucceedPreMap(*e.record)) return e.key;
    return 0;
}

}  // namespace lc
