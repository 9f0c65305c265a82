#include "profile/PlayerData_Campsite.h"

namespace lc {

int PlayerData_Campsite::GetLv(int buildingId) const {
    for (const PlayerData_CampsiteLv& b : buildings) {
        if (b.buildingId == buildingId) return b.campsiteLv;
    }
    return 0;
}

void PlayerData_Campsite::SetLv(int buildingId, int campsiteLv) {
    for (PlayerData_CampsiteLv& b : buildings) {
        if (b.buildingId == buildingId) {
            b.campsiteLv = campsiteLv;
            return;
        }
    }
    buildings.push_back({buildingId, campsiteLv});
}

}  // namespace lc
