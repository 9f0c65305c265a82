#include "profile/PlayerData_Equips.h"

#include <algorithm>
#include <utility>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc {

PlayerData_Equip& PlayerData_Equips::AddEquip(int equipID, int equipStar, int starExp) {
    PlayerData_Equip e;
    e.equipID = equipID;
    e.starLv = equipStar;
    e.starExp = starExp;
    // The data must not award ids missing from the table; such a piece keeps type 0.
    if (const Configs::Equip* cfg = e.GetConfig()) {
        e.equipType = cfg->equipType;
    } else {
        LC_LOG_ERROR(Save, "equipment not in the equipment table: " + std::to_string(equipID));
    }
    return AddEquip(std::move(e));
}

PlayerData_Equip& PlayerData_Equips::AddEquip(PlayerData_Equip equipData) {
    if (PlayerData_Equip* stack = FindStack(equipData.equipID, equipData.starLv, equipData.starExp)) {
        stack->equipCount += 1;
        return *stack;
    }
    equipData.equipCount += 1;
    equips.push_back(std::move(equipData));
    return equips.back();
}

void PlayerData_Equips::RemoveEquip(const PlayerData_Equip& equip) {
    auto it = std::find_if(equips.begin(), equips.end(), [&](const PlayerData_Equip& e) {
        return e.equipID == equip.equipID && e.starLv == equip.starLv && e.starExp == equip.starExp;
    });
    if (it != equips.end()) equips.erase(it);
}

PlayerData_Equip PlayerData_Equips::EquipWear(PlayerData_Equip& equipData) {
    equipData.equipCount -= 1;
    PlayerData_Equip worn = equipData;
    worn.equipCount = 1;
    return worn;
}

bool PlayerData_Equips::IsUsedCDKey(const std::string& cdKey) const {
    return std::any_of(cdkeys.begin(), cdkeys.end(),
                       [&](const PlayerData_CDKey& k) { return k.cdkey == cdKey; });
}

void PlayerData_Equips::UseCDKey(const std::string& cdKey) {
    cdkeys.push_back(PlayerData_CDKey{cdKey});
}

int PlayerData_Equips::Achievement_GetLastTaskID(int taskType) const {
    const PlayerData_Achievement* a = FindAchievement(taskType);
    if (a == nullptr || a->getAwardTaskIDs.empty()) return 0;
    return *std::max_element(a->getAwardTaskIDs.begin(), a->getAwardTaskIDs.end());
}

int PlayerData_Equips::Achievement_GetCompleteTaskCount(int taskType) const {
    const PlayerData_Achievement* a = FindAchievement(taskType);
    return a == nullptr ? 0 : static_cast<int>(a->getAwardTaskIDs.size());
}

void PlayerData_Equips::Achievement_CacheCompleteTask(int taskType, int id) {
    PlayerData_Achievement* a = FindAchievement(taskType);
    if (a == nullptr) {
        achievements.push_back(PlayerData_Achievement{taskType, {}});
        a = &achievements.back();
    }
    a->getAwardTaskIDs.push_back(id);
}

PlayerData_Equip* PlayerData_Equips::FindStack(int equipID, int starLv, int starExp) {
    for (PlayerData_Equip& e : equips) {
        if (e.equipID == equipID && e.starLv == starLv && e.starExp == starExp) return &e;
    }
    return nullptr;
}

namespace {

// The achievement of a task type in `list`, const or not.
template <class List>
auto* FindIn(List& list, int taskType) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.taskType == taskType; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

PlayerData_Achievement* PlayerData_Equips::FindAchievement(int taskType) {
    return FindIn(achievements, taskType);
}

const PlayerData_Achievement* PlayerData_Equips::FindAchievement(int taskType) const {
    return FindIn(achievements, taskType);
}

}  // namespace lc
