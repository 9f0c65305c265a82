#include "../../ScreenSamples.h"
#include "battle/map/BattleDataManager.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"

// The every-screen test opens the battle screen on a fresh run of hero 1 on map 1.
LC_SCREEN_SAMPLE(UIBattle, [] {
    lc::HeroLobbyData::InstallHeroLobbyBuilder();
    lc::PlayerData::allHero.AddHero(1);
    if (!lc::PlayerData::allMapLevel.GetMap(1)) lc::PlayerData::allMapLevel.AddMap(1);
    lc::BattleDataManager::StartNewRun(1, 1);
    return lc::UIArgs{};
})
