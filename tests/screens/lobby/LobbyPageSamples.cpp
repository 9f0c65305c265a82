// How the every-screen test opens the map, shop, achievement and gift-code pages: with the
// arguments their callers pass, on a profile that has something to show.
#include "../ScreenSamples.h"
#include "config/ConfigManager.h"
#include "profile/PlayerData.h"
#include "profile/ShopResultData.h"

namespace lc::test {
namespace {

const Configs::Task* RichestTask() {
    const Configs::Task* best = nullptr;
    for (const auto& e : ConfigManager::Tasks)
        if (!best || e.record->awardStone + e.record->awardEquip > best->awardStone + best->awardEquip)
            best = e.record.get();
    return best;
}

}  // namespace
}  // namespace lc::test

LC_SCREEN_SAMPLE(UIFirstFinishAward, [] {
    lc::PlayerData_MapLevel& map = lc::PlayerData::allMapLevel.AddMap(1);
    map.succeedLevelCount = 1;
    return lc::UIArgs{&map};
})
LC_SCREEN_SAMPLE(UIShopGetResult, [] {
    static lc::ShopResultData result;
    result.resultType = lc::ShopResultType::equips;
    result.awardMultiplyingPower = 3;
    result.listRandomEquipIds = {101, 203, 401};
    return lc::UIArgs{&result};
})
LC_SCREEN_SAMPLE(UIAchievementGetResult, [] { return lc::UIArgs{lc::test::RichestTask()}; })
LC_SCREEN_SAMPLE(UICDKeyAward, [] {
    return lc::UIArgs{lc::ConfigManager::Cdkeys.Find(
        lc::ConfigManager::Cdkeys.EntryAt(lc::ConfigManager::Cdkeys.size() - 1).key)};
})
LC_SCREEN_SAMPLE(UIAchievement, [] { return lc::UIArgs{true}; })
// The hero wears a piece with a rate bonus, so its numbers carry single-precision noise
// (28 + 12 = 40 x 1.05f is 42.0000000298023) that the screen must not show.
LC_SCREEN_SAMPLE(UIHeroSelect, [] {
    if (lc::PlayerData_Hero* hero = lc::PlayerData::allHero.GetHero(lc::PlayerData::currentSelectedHeroID))
        hero->heroEquips->push_back(lc::PlayerData_Equip(201, 1, 1, 0, 1));
    lc::PlayerData::runtime_heroLobbyDatas.clear();
    return lc::UIArgs{};
})
// The lobby as a player comes back to it: the recovery sample left an interrupted run behind,
// whose offer (walked on its own) would lie over the lobby and every later screen.
LC_SCREEN_SAMPLE(UIMain, [] {
    lc::PlayerData::cacheBattleAwardDatas = {};
    return lc::UIArgs{};
})
