#pragma once

#include <vector>

#include "config/Configs.h"
#include "profile/AchievementRow.h"

namespace lc {

// The task chains of the achievements: grouping by type, live progress from the profile,
// claiming. Used by the achievement screen, its hidden recount and the campaign simulator.
class AchievementTasks {
  public:
    struct Group {
        int type = 0;
        std::vector<const Configs::Task*> tasks;  // in table order
    };

    // Groups by type in order of each type's first task.
    static std::vector<Group> Groups();
    // The current value of a task's goal, measured from the profile; 0 for an unknown type.
    static int CurrentValue(const Configs::Task& task);
    static AchievementRow RowOf(const Group& group);
    static std::vector<AchievementRow> Rows();
    // Rows whose task can be claimed now.
    static int CountClaimable();
    // Grants the awards of a claimable task and records the claim; false (nothing changes)
    // when the task is not the claimable next task of its chain. Does not save.
    static bool Claim(const Configs::Task& task);

    // Type 1 names a map, any task may name an equipment: a missing one makes the task unusable
    // (logged; config-check names it too).
    static bool NamesMissingRecord(const Configs::Task& task);

  private:
    static int PiecesAtStar(int minStar);
};

}  // namespace lc
