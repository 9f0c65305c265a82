/*
 * Checks that shared game state changed inside a scope is back in place once the scope ends. The
 * main test notes or fixes the starting values, changes many globals and singletons while a guard
 * is alive, and reads them after the guard's destructor has run. A second test confirms that the
 * expected subsystems have registered a part with the guard, and the last covers the helper that
 * does the same for a single variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameStateGuard.h"
#include "RestoreOnOutOfScope.h"
#include "ads/AdService.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "core/XTimer.h"
#include "core/scene/TextSizeSetting.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"
#include "ui/lobby/UIMain.h"

namespace lc::test {
namespace {

// The states the shuffled suite was seen to leak, each changed inside a guard and read after.
TEST(GameStateGuard, PutsBackWhatATestChanged) {
    const int adverts = PlayerData::lookAdCount;
    const auto battleAd = PlayerData::battleAD;
    const auto maps = PlayerData::allMapLevel;
    const std::size_t heroes = ConfigManager::Heros.size();
    const std::string prefabs = GameSettings::Instance().PrefabPath;
    const bool storeOpen = engine::PrefsStore::Instance().IsOpen();
    // A separate generator with the same seed supplies the expected first draw without touching
    // the shared one, which is seeded on the next line.
    const float drawn = engine::RandomService(5).Value01();
    engine::RandomService::Instance().Seed(5);
    {
        // Has to be constructed before the first change, since it can only put back what it found;
        // the closing brace triggers the restore.
        GameStateGuard guard;
        // Changes are relative to the saved values, so they differ from the start whatever it was.
        PlayerData::lookAdCount = adverts + 3;
        PlayerData::battleAD.battleAuto_AdCount = battleAd.battleAuto_AdCount + 2;
        PlayerData::allMapLevel.AddMap(77);
        Configs::Hero hero;
        hero.heroId = 999;
        ConfigManager::Heros.Add(999, hero);
        GameSettings::Instance().PrefabPath = "elsewhere";
        engine::PrefsStore::Instance().OpenInMemory();
        // Uses up the first draw after the seed. Unless the generator's state is put back, the
        // check below would get the second draw.
        engine::RandomService::Instance().Value01();
        BattleActorMonster::testSkillIds.push_back(901);
        BattleDataManager::Instance = BattleDataManager::CreateNewData();
        // No time passes in the scope, so the timer stays pending and would still be counted
        // afterwards.
        XTimer::Instance().In(1.0f, [](XTimer::TimerAction&) {});
        engine::GameTime::SetTimeScale(3);
        engine::Clock::Instance().SetFixed(std::chrono::system_clock::time_point{});
        TextSizeSetting::Set(TextSize::Large);
        UIMain::OfferedBundleTime() = 12345;
        // Merely asking for the instance creates it, and that creation is what has to be undone.
        AdService::Instance();
    }
    EXPECT_EQ(PlayerData::lookAdCount, adverts);
    EXPECT_EQ(PlayerData::battleAD, battleAd);
    EXPECT_EQ(PlayerData::allMapLevel, maps);
    EXPECT_EQ(ConfigManager::Heros.size(), heroes);
    EXPECT_EQ(GameSettings::Instance().PrefabPath, prefabs);
    EXPECT_EQ(engine::PrefsStore::Instance().IsOpen(), storeOpen);
    EXPECT_EQ(engine::RandomService::Instance().Value01(), drawn);  // the draw after the seed, again
    // From here the checks expect fixed defaults instead of saved values: empty, null, time scale
    // 1, standard text size. State added to this group must therefore have its default as the
    // value after the guard.
    EXPECT_TRUE(BattleActorMonster::testSkillIds.empty());
    EXPECT_EQ(BattleDataManager::Instance, nullptr);
    EXPECT_EQ(XTimer::Instance().Count(), 0u);
    EXPECT_EQ(engine::GameTime::TimeScale(), 1.0);
    EXPECT_FALSE(engine::Clock::Instance().IsFixed());
    EXPECT_EQ(TextSizeSetting::Current(), TextSize::Standard);
    EXPECT_FALSE(UIMain::OfferedBundleTime());
    EXPECT_FALSE(AdService::HasInstance());
}

// Every layer this binary links has its part (a layer whose part is missing from the build
// leaks again without a word).
TEST(GameStateGuard, EveryLayerOfTheBinaryTakesPart) {
    const auto names = GameStateGuard::PartNames();
    // Names must match exactly, and further parts are allowed. A new layer needs its name added
    // here to be covered.
    for (const char* part : {"random service", "preference store", "tweens", "timers", "configuration tables",
                             "player data", "battle data", "ad service", "text size"})
        EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
}

TEST(RestoreOnOutOfScope, HoldsAValueForTheScope) {
    const int before = PlayerData::currentSelectedMapID;
    {
        // The constructor assigns the new value and the destructor puts the old one back: starting
        // from 2, the variable reads 6 inside the braces and 2 after them.
        RestoreOnOutOfScope keep(PlayerData::currentSelectedMapID, before + 4);
        EXPECT_EQ(PlayerData::currentSelectedMapID, before + 4);
    }
    EXPECT_EQ(PlayerData::currentSelectedMapID, before);
}

}  // namespace
}  // namespace lc::test
