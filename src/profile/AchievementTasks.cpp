#include "profile/AchievementTasks.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"

namespace lc {

namespace {
constexpr int kStoneItemId = 1;
}

std::vector<AchievementTasks::Group> AchievementTasks::Groups() {
    std::vector<Group> groups;
    for (const auto& e : ConfigManager::Tasks) {
        const Configs::Task* t = e.record.get();
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.type == t->type; });
        if (it == groups.end()) {
            groups.push_back(Group{t->type, {}});
            it = groups.end() - 1;
        }
        it->tasks.push_back(t);
    }
    return groups;
}

int AchievementTasks::PiecesAtStar(int minStar) {
    int n = 0;
    for (const PlayerData_Equip& stack : PlayerData::allEquips.equips)
        if (stack.starLv >= minStar) n += std::max(0, stack.equipCount);
    for (const PlayerData_Hero& hero : PlayerData::allHero.heros)
        if (hero.heroEquips)
            for (const PlayerData_Equip& worn : *hero.heroEquips)
                if (worn.starLv >= minStar) n += 1;
    return n;
}

int AchievementTasks::CurrentValue(const Configs::Task& task) {
    switch (task.type) {
        case 1: {
            const PlayerData_MapLevel* map = PlayerData::allMapLevel.GetMap(task.param2);
            return map ? map->succeedMaxLayer : 0;
        }
        case 2:
            return PlayerData::allMapLevel.GetSucceendMapCount();
        case 3:
            return PlayerData::allHero.GetMyHeroCount();
        case 4:
            return PlayerData::allHero.GetHeroSumLv();
        case 5:
            return PiecesAtStar(task.param2);
        case 6:
            return PlayerData::lookAdCount;
        default:
            return 0;
    }
}

AchievementRow AchievementTasks::RowOf(const Group& group) {
    AchievementRow row;
    row.type = group.type;
    row.lastTask = group.tasks.empty() ? nullptr : group.tasks.back();
    const PlayerData_Equips& claims = PlayerData::allEquips;
    const int done = claims.Achievement_GetCompleteTaskCount(group.type);
    if (done >= static_cast<int>(group.tasks.size())) {
        row.finished = true;
        return row;
    }
    const int last = claims.Achievement_GetLastTaskID(group.type);
    for (const Configs::Task* t : group.tasks)
        if (t->preTaskId == last) row.task = t;  // the last match in table order stays
    if (row.task == nullptr) return row;
    row.current = CurrentValue(*row.task);
    // A goal of 0 or less is a data fault (config-check names it): never claimable.
    if (row.task->param1 > 0)
        row.taskProgress = static_cast<float>(row.current) / static_cast<float>(row.task->param1);
    row.unavailable = NamesMissingRecord(*row.task);
    row.isCanGet = !row.unavailable && row.type >= 1 && row.type <= 6 && row.task->param1 > 0 &&
                   row.taskProgress >= 1.0f;
    return row;
}

bool AchievementTasks::NamesMissingRecord(const Configs::Task& task) {
    std::string missing;
    if (task.type == 1 && !ConfigManager::Maps.Contains(task.param2))
        missing = "map " + std::to_string(task.param2);
    if (task.awardEquip > 0 && !ConfigManager::Equips.Contains(task.awardEquip))
        missing = "equipment " + std::to_string(task.awardEquip);
    if (missing.empty()) return false;
    LC_LOG_WARNING(Save,
                   "achievement task " + std::to_string(task.taskId) + " refers to a missing " + missing);
    return true;
}

std::vector<AchievementRow> AchievementTasks::Rows() {
    std::vector<AchievementRow> rows;
    for (const Group& g : Groups()) rows.push_back(RowOf(g));
    return rows;
}

int AchievementTasks::CountClaimable() {
    int n = 0;
    for (const Group& g : Groups()) n += RowOf(g).isCanGet ? 1 : 0;
    return n;
}

bool AchievementTasks::Claim(const Configs::Task& task) {
    bool claimable = false;
    for (const Group& g : Groups()) {
        if (g.type != task.type) continue;
        const AchievementRow row = RowOf(g);
        claimable = row.isCanGet && row.task != nullptr && row.task->taskId == task.taskId;
    }
    if (!claimable) return false;
    if (task.awardExp > 0) PlayerData::exp.Add(task.awardExp, true);
    if (task.awardCoin > 0) PlayerData::coin.Add(task.awardCoin, true);
    if (task.awardDiamond > 0) PlayerData::diamond.Add(task.awardDiamond, true);
    if (task.awardStone > 0) PlayerData::allItems.AddItem(kStoneItemId, task.awardStone);
    if (task.awardEquip > 0) {
        if (ConfigManager::Equips.Contains(task.awardEquip))
            PlayerData::allEquips.AddEquip(task.awardEquip, 0, 0);
        else
            LC_LOG_ERROR(Save, "achievement award equipment not in the equipment table: task " +
                                   std::to_string(task.taskId) + " equipment " +
                                   std::to_string(task.awardEquip));
    }
    PlayerData::allEquips.Achievement_CacheCompleteTask(task.type, task.taskId);
    return true;
}

}  // namespace lc
