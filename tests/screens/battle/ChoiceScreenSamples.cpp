#include "../ScreenSamples.h"
#include "battle/combat/BattleSkillDatas.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"

namespace {

// A run of hero 1 on map 1 with its skills, battle numbers and some loot.
lc::UIArgs SampleRun() {
    lc::HeroLobbyData::InstallHeroLobbyBuilder();
    lc::PlayerData::allHero.AddHero(1);
    lc::PlayerData::runtime_heroLobbyDatas.clear();
    if (!lc::PlayerData::allMapLevel.GetMap(1)) lc::PlayerData::allMapLevel.AddMap(1);
    auto run = lc::BattleDataManager::StartNewRun(1, 1);
    run->currentHeroConfig = lc::ConfigManager::Heros.Share(1);
    run->current_HeroData = std::make_shared<lc::HeroBattleData>(lc::PlayerData::GetHeroLobbyData(1));
    auto book = lc::BattleSkillDatas::CreateNewData();
    for (int id : {2001, 2005, 2018}) book->AddLevelsSkill(id, 1, false);
    run->AddCoin(30);
    run->AddEquip(101);
    run->AddItem(1, 4);
    return {};
}

}  // namespace

LC_SCREEN_SAMPLE(UIBattleSelectSkill, SampleRun)
LC_SCREEN_SAMPLE(UIBattleSelectLayerAward, SampleRun)
// The walk shows the end of a run that cleared its map, the screen's fullest look.
LC_SCREEN_SAMPLE(UIBattleOverStats, [] {
    SampleRun();
    lc::BattleDataManager::Instance->isKillLastBoss = true;
    return lc::UIArgs{};
})
LC_SCREEN_SAMPLE(UIBattleOverResult, SampleRun)
LC_SCREEN_SAMPLE(UIBattleErrorAward, [] {
    SampleRun();
    lc::PlayerData::cacheBattleAwardDatas =
        lc::BattleAwardDatas{42,
                             20,
                             30,
                             2,
                             lc::BattleDataManager::PackStacks({{101, 2}}),
                             lc::BattleDataManager::PackStacks({{1, 5}}),
                             true};
    return lc::UIArgs{};
})
