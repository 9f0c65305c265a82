#include "app/CampaignPolicy.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "profile/PlayerData.h"

namespace lc::app {

const std::vector<std::string>& CampaignPolicy::Names() {
    static const std::vector<std::string> names = {"balanced", "upgrade-hero", "none"};
    return names;
}

bool CampaignPolicy::IsKnown(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CampaignPolicy::Spend() const {
    ChooseMap();
}

void CampaignPolicy::NewDay() const {}

// The next map of the table once the current one is cleared and the next is open.
void CampaignPolicy::ChooseMap() const {
    const PlayerData_MapLevel* current = PlayerData::allMapLevel.GetMap(PlayerData::currentSelectedMapID);
    if (!current || current->succeedLevelCount == 0) return;
    for (const auto& e : ConfigManager::Maps) {
        if (e.record->preMapId == PlayerData::currentSelectedMapID && PlayerData::allMapLevel.GetMap(e.key)) {
            PlayerData::currentSelectedMapID = e.key;
            return;
        }
    }
}

}  // namespace lc::app
