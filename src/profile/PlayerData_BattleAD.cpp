#include "profile/PlayerData_BattleAD.h"

#include "profile/ProfileDay.h"

namespace lc {

void PlayerData_BattleAD::Init() {
    errorInfo_.clear();
    while (static_cast<int>(battleSpeed_AdCounts.size()) < kSpeedSteps) {
        battleSpeed_AdCounts.push_back(0);
        if (battleSpeed_AdCounts.size() == 1) battleSpeed_AdCounts[0] = 1;
    }
    if (lastResetTime != 0) {
        const std::int64_t now = ProfileDay::Now();
        const std::int64_t old = lastResetTime;
        if (now < old) {
            errorInfo_ = ProfileDay::TimeErrorText();
            ResetAllAdNum();
            lastResetTime = now;
        }
        if (ProfileDay::IsSameDay(now, old)) return;
    }
    ResetAllAdNum();
    UpdateLastResetTime();
}

void PlayerData_BattleAD::ResetAllAdNum() {
    battleAuto_AdCount = 0;
    for (std::size_t i = 0; i < battleSpeed_AdCounts.size(); ++i) battleSpeed_AdCounts[i] = i == 0 ? 1 : 0;
}

void PlayerData_BattleAD::UpdateLastResetTime() {
    lastResetTime = ProfileDay::Now();
}

void PlayerData_BattleAD::AddLookSpeedAd(int index) {
    if (index >= 1 && index < static_cast<int>(battleSpeed_AdCounts.size())) battleSpeed_AdCounts[index] += 1;
}

}  // namespace lc
