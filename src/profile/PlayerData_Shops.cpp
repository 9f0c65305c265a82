#include "profile/PlayerData_Shops.h"

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/ProfileDay.h"

namespace lc {

void PlayerData_Shops::Init() {
    errorInfo_.clear();
    if (lastGetTime != 0) {
        const std::int64_t now = ProfileDay::Now();
        if (now < lastGetTime) {
            errorInfo_ = ProfileDay::TimeErrorText();
            if (showPrompt) {
                showPrompt(errorInfo_);
            } else {
                LC_LOG_WARNING(Save, errorInfo_);
            }
            return;
        }
        if (ProfileDay::IsSameDay(now, lastGetTime)) return;
    }
    ResetAllGetCount();
    UpdateLastGetShopAwardTime();
}

void PlayerData_Shops::ResetAllGetCount() {
    shops.clear();
    for (const auto& e : ConfigManager::Shops) {
        PlayerData_Shop s;
        s.shopItemId = e.record->shopItemId;
        shops.push_back(s);
    }
}

void PlayerData_Shops::UpdateLastGetShopAwardTime() {
    lastGetTime = ProfileDay::Now();
}

PlayerData_Shop* PlayerData_Shops::Get(int shopItemId) {
    for (PlayerData_Shop& s : shops) {
        if (s.shopItemId == shopItemId) return &s;
    }
    return nullptr;
}

}  // namespace lc
