#include "profile/PlayerData_AllMapLevel.h"

namespace lc {

PlayerData_MapLevel& PlayerData_AllMapLevel::AddMap(int id) {
    if (PlayerData_MapLevel* m = GetMap(id)) return *m;
    PlayerData_MapLevel map;
    map.mapId = id;
    maps.push_back(map);
    return maps.back();
}

PlayerData_MapLevel* PlayerData_AllMapLevel::GetMap(int mapId) {
    for (PlayerData_MapLevel& m : maps) {
        if (m.mapId == mapId) return &m;
    }
    return nullptr;
}

void PlayerData_AllMapLevel::UpdateMapSuccendLayer(int id, int currentMapLevelLayer) {
    AddMap(id).mapLevelLayer = currentMapLevelLayer;
}

void PlayerData_AllMapLevel::ClearMapLayer(int id) {
    if (PlayerData_MapLevel* m = GetMap(id)) m->mapLevelLayer = 1;
}

int PlayerData_AllMapLevel::GetSucceendMapCount() const {
    int n = 0;
    for (const PlayerData_MapLevel& m : maps) {
        if (m.succeedLevelCount > 0) ++n;
    }
    return n;
}

}  // namespace lc
