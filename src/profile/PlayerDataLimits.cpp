#include "profile/PlayerDataLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"
#include "profile/SaveNumberText.h"

namespace lc {

namespace {

class Clamper {
  public:
    template <typename T>
    void Range(const std::string& what, T& value, T low, T high) {
        if (value >= low && value <= high) return;
        const T fixed = value < low ? low : high;
        Note(what + " " + SaveNumberText::Format(value) + " -> " + SaveNumberText::Format(fixed));
        value = fixed;
    }

    // A daily counter's timestamp outside the real calendar starts the day over (0: never).
    void Timestamp(const std::string& what, std::int64_t& value) {
        if (value >= 0 && value <= PlayerDataLimits::kMaxTimestamp) return;
        Note(what + " " + SaveNumberText::Format(value) + " -> 0");
        value = 0;
    }

    // A bundle amount: a finite number of at least 0.
    void Amount(const std::string& what, double& value) {
        if (std::isfinite(value) && value >= 0) return;
        Note(what + " " + SaveNumberText::Format(value) + " -> 0");
        value = 0;
    }

    // Packed stacks (id x factor + count) of ids the table knows and counts above 0.
    template <typename Table>
    void Stacks(const std::string& what, std::vector<int>& packed, const Table& table) {
        std::vector<int> kept;
        for (int entry : packed) {
            const int id = entry / BattleAwardDatas::kPackFactor;
            const int count = entry % BattleAwardDatas::kPackFactor;
            if (entry > 0 && count > 0 && table.Contains(id)) {
                kept.push_back(entry);
            } else {
                Note(what + " dropped " + std::to_string(entry) + " (id " + std::to_string(id) + ", count " +
                     std::to_string(count) + ")");
            }
        }
        packed = std::move(kept);
    }

    int Changes() const { return changes_; }

  private:
    void Note(const std::string& text) {
        ++changes_;
        LC_LOG_WARNING(Save, "save value out of range, corrected: " + text);
    }

    int changes_ = 0;
};

// Without a level table (tests, a broken data set) there is no known cap to enforce.
int MaxHeroLv() {
    if (ConfigManager::HeroLvs.empty()) return INT32_MAX;
    int top = 1;
    for (const auto& e : ConfigManager::HeroLvs) top = std::max(top, e.record->heroLv);
    return top;
}

// The top level of a camp building; 0 for a building the table does not have.
int MaxCampsiteLv(int buildingId) {
    const Configs::Campsite* building = ConfigManager::Campsites.Find(buildingId);
    if (building == nullptr || !building->levels) return 0;
    int top = 0;
    for (const Configs::CampsiteLv& lv : *building->levels) top = std::max(top, lv.campsiteLv);
    return top;
}

}  // namespace

int PlayerDataLimits::Clamp() {
    Clamper c;
    constexpr std::int64_t kMaxBalance = INT64_MAX;
    c.Range<std::int64_t>("coin", PlayerData::coin.value, 0, kMaxBalance);
    c.Range<std::int64_t>("exp", PlayerData::exp.value, 0, kMaxBalance);
    c.Range<std::int64_t>("diamond", PlayerData::diamond.value, 0, kMaxBalance);
    c.Range<int>("lookAdCount", PlayerData::lookAdCount, 0, INT32_MAX);

    const int maxLv = MaxHeroLv();
    for (PlayerData_Hero& hero : PlayerData::allHero.heros)
        c.Range<int>("hero " + std::to_string(hero.heroId) + " heroLv", hero.heroLv, 1, maxLv);
    for (PlayerData_Equip& e : PlayerData::allEquips.equips)
        c.Range<int>("equip " + std::to_string(e.equipID) + " equipCount", e.equipCount, 0, INT32_MAX);
    for (PlayerData_Item& i : PlayerData::allItems.items)
        c.Range<int>("item " + std::to_string(i.itemID) + " itemCount", i.itemCount, 0, INT32_MAX);

    // Without a camp table (tests, a broken data set) there is no known cap to enforce.
    if (!ConfigManager::Campsites.empty()) {
        for (PlayerData_CampsiteLv& b : PlayerData::campsite.buildings)
            c.Range<int>("campsite " + std::to_string(b.buildingId) + " campsiteLv", b.campsiteLv, 0,
                         MaxCampsiteLv(b.buildingId));
    }
    c.Timestamp("battleAD.lastResetTime", PlayerData::battleAD.lastResetTime);
    c.Timestamp("shops.lastGetTime", PlayerData::shops.lastGetTime);

    BattleAwardDatas& bundle = PlayerData::cacheBattleAwardDatas;
    c.Amount("cacheBattleAwardDatas.exp", bundle.exp);
    c.Amount("cacheBattleAwardDatas.coin", bundle.coin);
    c.Amount("cacheBattleAwardDatas.diamond", bundle.diamond);
    c.Stacks("cacheBattleAwardDatas.equipIds", bundle.equipIds, ConfigManager::Equips);
    c.Stacks("cacheBattleAwardDatas.itemIds", bundle.itemIds, ConfigManager::Items);
    return c.Changes();
}

}  // namespace lc
