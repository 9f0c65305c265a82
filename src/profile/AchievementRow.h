#pragma once

#include "config/Configs.h"

namespace lc {

// What one achievement row shows: the next task of a type's chain with its live progress, the
// finished state of a chain, or nothing (no task follows the last claim).
struct AchievementRow {
    int type = 0;
    const Configs::Task* task = nullptr;      // the task to show; null when finished or none
    const Configs::Task* lastTask = nullptr;  // the chain's last task (its name when finished)
    bool finished = false;
    int current = 0;
    float taskProgress = 0;
    bool isCanGet = false;
    bool unavailable = false;  // the task names a map or equipment the tables lack

    bool Shown() const { return finished || task != nullptr; }
};

}  // namespace lc
