#include "app/CampaignPolicy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/ConfigManager.h"
#include "profile/EquipIntensify.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"
#include "profile/ShopTake.h"
#include "roles/CampsiteUpgrade.h"
#include "roles/HeroEquipment.h"
#include "roles/HeroLobbyData.h"
#include "roles/HeroUpgrade.h"

namespace lc::app {

namespace {

constexpr int kMaxConfirmsPerPiece = 20;  // a bound on one enhancement round of a piece

// How good a piece is to wear: quality first, then stars.
int PieceScore(const PlayerData_Equip& piece) {
    const Configs::Equip* config = piece.GetConfig();
    return config ? config->quality * 10 + piece.starLv : -1;
}

// Levels the hero up while the costs can be paid, keeping `diamondReserve` diamonds.
void LevelUp(int heroId, std::int64_t diamondReserve) {
    while (const PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId)) {
        const HeroNextLevel next = HeroUpgrade::NextLevel(heroId, hero->heroLv);
        if (next.kind != HeroNextLevel::Kind::Priced) return;
        if (next.cost.diamond > 0 && PlayerData::diamond.value - next.cost.diamond < diamondReserve) return;
        if (HeroUpgrade::Upgrade(heroId) != HeroUpgradeResult::Upgraded) return;
    }
}

// A camp level may take what the hero's next level does not need; its coins may also be small
// change next to the hero's price (a tenth at most): coins are what the hero waits for, while
// experience piles up, and the camp is priced mostly in experience.
bool CampCanHave(const CampsiteNextLevel& next, const HeroUpgradeCost& keep) {
    const std::int64_t coin = PlayerData::coin.value, exp = PlayerData::exp.value;
    const bool coinSpare = coin - next.costCoin >= keep.coin;
    const bool smallChange = coin >= next.costCoin && std::int64_t{next.costCoin} * 10 <= keep.coin;
    return exp - next.costExp >= keep.exp && (coinSpare || smallChange);
}

// The camp gets what the levelled hero's next level does not need, the cheapest building level
// first, until nothing more can be paid.
void BuildCamp(int levelled) {
    HeroUpgradeCost keep;
    if (const PlayerData_Hero* hero = PlayerData::allHero.GetHero(levelled)) {
        const HeroNextLevel next = HeroUpgrade::NextLevel(levelled, hero->heroLv);
        if (next.kind == HeroNextLevel::Kind::Priced) keep = next.cost;
    }
    for (;;) {
        int cheapest = 0;
        std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
        for (const auto& e : ConfigManager::Campsites) {
            const CampsiteNextLevel next = CampsiteUpgrade::NextLevel(e.key);
            if (next.kind != CampsiteNextLevel::Kind::Priced) continue;
            if (!CampCanHave(next, keep)) continue;
            const std::int64_t price = std::int64_t{next.costCoin} + next.costExp;
            if (price < lowest) {
                lowest = price;
                cheapest = e.key;
            }
        }
        if (cheapest == 0 || CampsiteUpgrade::Upgrade(cheapest) != CampsiteUpgradeResult::Upgraded) return;
    }
}

// For every type, the best piece of the bag goes on when it beats the worn one.
void WearBest(int heroId) {
    PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    if (!hero) return;
    for (bool changed = true; changed;) {
        changed = false;
        for (PlayerData_Equip& stack : PlayerData::allEquips.equips) {
            if (stack.equipCount <= 0 || !HeroEquipment::CanWear(heroId, stack)) continue;
            const PlayerData_Equip* worn = HeroEquipment::WornOfType(*hero, stack.equipType);
            if (worn && PieceScore(*worn) >= PieceScore(stack)) continue;
            const WearResult r = HeroEquipment::Wear(heroId, stack);
            if (r == WearResult::Worn || r == WearResult::Replaced) {
                changed = true;
                break;  // wearing moves the bag's stacks
            }
        }
    }
}

// Feeds a worn piece with every stone and every bag piece that is no better than what the hero
// wears of its type; with too few coins, with the stones only.
void Enhance(const PlayerData_Hero& hero, PlayerData_Equip& piece) {
    EquipIntensify intensify;
    for (int round = 0; round < kMaxConfirmsPerPiece; ++round) {
        intensify.SetTarget(piece, IntensifyTargetType::HeroEquip);
        if (intensify.IsCapped()) return;
        bool stonesOnly = false;
        IntensifyOutcome outcome;
        for (int attempt = 0; attempt < 2; ++attempt, stonesOnly = true) {
            intensify.Clear();
            const auto& entries = intensify.Entries();
            for (size_t i = 0; i < entries.size(); ++i) {
                const PlayerData_Equip* feed = entries[i].equipData();
                if (feed && stonesOnly) continue;
                if (feed) {
                    const PlayerData_Equip* worn = HeroEquipment::WornOfType(hero, feed->equipType);
                    if (!worn || PieceScore(*feed) > PieceScore(*worn)) continue;
                }
                intensify.SetChosen(i, intensify.MaxUse(entries[i]));
            }
            outcome = intensify.Confirm();
            if (outcome.result != IntensifyResult::NotEnoughCoin &&
                outcome.result != IntensifyResult::NotEnoughDiamond)
                break;
        }
        if (outcome.result != IntensifyResult::StarGained) return;
    }
}

void EnhanceWorn(int heroId) {
    const PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    if (!hero) return;
    for (PlayerData_Equip& piece : *hero->heroEquips)
        Enhance(*hero, piece);  // lobby numbers follow at the next run
}

bool AtMaxLevel(const PlayerData_Hero& hero) {
    return HeroUpgrade::NextLevel(hero.heroId, hero.heroLv).kind == HeroNextLevel::Kind::MaxLevel;
}

// The hero the currencies go to: the current one, or once it is at its highest level the first
// owned hero that can still rise (the current one is played meanwhile); 0 when every one is maxed.
int HeroToLevel() {
    const PlayerData_Hero* current = PlayerData::allHero.GetHero(PlayerData::currentSelectedHeroID);
    if (current && !AtMaxLevel(*current)) return current->heroId;
    for (const PlayerData_Hero& hero : PlayerData::allHero.heros) {
        if (!AtMaxLevel(hero)) return hero.heroId;
    }
    return 0;
}

// Once every owned hero is at its highest level: unlocks the first hero of the table not owned
// yet when the diamonds allow it beyond `diamondReserve`; the current hero stays selected.
void UnlockNextHero(std::int64_t diamondReserve) {
    if (HeroToLevel() != 0) return;
    const int current = PlayerData::currentSelectedHeroID;
    for (const auto& e : ConfigManager::Heros) {
        if (PlayerData::allHero.GetHero(e.key)) continue;
        if (PlayerData::diamond.value - e.record->unlockCostDiamond < diamondReserve) return;
        if (HeroUpgrade::Unlock(e.key) == HeroUnlockResult::Unlocked) HeroUpgrade::Select(current);
        return;
    }
}

// Health times attack of the hero's level alone (its pieces would move with it).
double LevelStrength(int heroId) {
    const auto data = PlayerData::GetHeroLobbyData(heroId);
    if (!data || !data->heroLvData) return 0;
    const BaseRoleData& level = data->heroLvData->lastHeroLvData;
    return level.HPMax * level.atk;
}

// A player switches to the hero being levelled once its level makes it at least as strong as
// the current one; the current one's pieces go back into the bag for it.
void SwitchWhenStronger(int levelled) {
    const int current = PlayerData::currentSelectedHeroID;
    const PlayerData_Hero* hero = PlayerData::allHero.GetHero(current);
    if (!hero || levelled == 0 || levelled == current || LevelStrength(levelled) < LevelStrength(current))
        return;
    const std::vector<PlayerData_Equip> worn = *hero->heroEquips;
    for (const PlayerData_Equip& piece : worn) HeroEquipment::Strip(current, piece);
    HeroUpgrade::Select(levelled);
}

// Every first-clear award waiting, then the next map when it can be unlocked (which selects it).
void TakeAwardsAndUnlock() {
    for (PlayerData_MapLevel& record : PlayerData::allMapLevel.maps) MapProgress::TakeFirstClearAward(record);
    if (const int next = MapProgress::NextUnlockableMap())
        if (MapProgress::CheckUnlock(next) == MapProgress::UnlockRefusal::None) MapProgress::Unlock(next);
}

// Diamonds kept for the map that follows the current one once the current one is cleared and
// the next is still locked.
std::int64_t MapReserve() {
    const PlayerData_MapLevel* current = PlayerData::allMapLevel.GetMap(PlayerData::currentSelectedMapID);
    if (!current || !MapProgress::IsCleared(*current)) return 0;
    for (const auto& e : ConfigManager::Maps) {
        if (e.record->preMapId == PlayerData::currentSelectedMapID && !MapProgress::IsUnlocked(e.key))
            return e.record->unlockCostDiamond;
    }
    return 0;
}

}  // namespace

const std::vector<std::string>& CampaignPolicy::Names() {
    static const std::vector<std::string> names = {"balanced", "upgrade-hero", "none"};
    return names;
}

bool CampaignPolicy::IsKnown(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CampaignPolicy::Spend() const {
    if (name_ != "none") TakeAwardsAndUnlock();
    ChooseMap();
    if (name_ == "none") return;
    const bool balanced = name_ == "balanced";
    const std::int64_t reserve = balanced ? MapReserve() : 0;
    UnlockNextHero(reserve);
    const int levelled = HeroToLevel();
    if (levelled) LevelUp(levelled, reserve);
    BuildCamp(levelled);
    SwitchWhenStronger(levelled);
    const int hero = PlayerData::currentSelectedHeroID;
    if (balanced) WearBest(hero);
    if (balanced) EnhanceWorn(hero);
}

// Every free good of the daily shop, as often as the day allows.
void CampaignPolicy::NewDay() const {
    if (name_ == "none") return;
    PlayerData::shops.Init();
    for (const auto& e : ConfigManager::Shops) {
        while (ShopTake::Take(e.key).refusal == ShopTake::Refusal::None) ++PlayerData::lookAdCount;
    }
}

// The next map of the table once the current one is cleared and the next is open.
void CampaignPolicy::ChooseMap() const {
    const PlayerData_MapLevel* current = PlayerData::allMapLevel.GetMap(PlayerData::currentSelectedMapID);
    if (!current || current->succeedLevelCount == 0) return;
    for (const auto& e : ConfigManager::Maps) {
        if (e.record->preMapId == PlayerData::currentSelectedMapID && MapProgress::Select(e.key)) return;
    }
}

}  // namespace lc::app
