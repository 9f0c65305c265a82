#include "profile/ShopTake.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/SaturatingMath.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "profile/PlayerData.h"

namespace lc {

namespace {

// A whole number in [range[0], range[1]], both ends; 1 for a range the data lacks.
int DrawInRange(const Configs::ConfigArray<int>& range, engine::RandomService& random) {
    if (!range || range->size() < 2) return 1;
    const int lo = (*range)[0];
    const int hi = (*range)[1];
    if (hi <= lo) return lo;
    return random.Range(lo, hi + 1);
}

bool IsHighQuality(const Configs::Equip& e) {
    return e.quality >= ShopTake::kHighQuality;
}

// A good paid in a currency: its kind, the configured amount, where the take reports the
// configured and the paid amount, and the purse it goes into.
struct CurrencyGood {
    ShopResultType type;
    int Configs::Shop::*amount;
    int ShopResultData::*configured;
    int ShopResultData::*paid;
    PlayerData_Currency* purse;
};

// The currency good of a shop item id (1 exp, 2 coins, 3 diamonds), or null.
const CurrencyGood* FindCurrencyGood(int shopItemId) {
    static const CurrencyGood goods[] = {
        {ShopResultType::exp, &Configs::Shop::exp, &ShopResultData::config_exp, &ShopResultData::last_exp,
         &PlayerData::exp},
        {ShopResultType::gold, &Configs::Shop::gold, &ShopResultData::config_gold, &ShopResultData::last_gold,
         &PlayerData::coin},
        {ShopResultType::diamond, &Configs::Shop::diamond, &ShopResultData::config_diamond,
         &ShopResultData::last_diamond, &PlayerData::diamond},
    };
    return shopItemId >= 1 && shopItemId <= 3 ? &goods[shopItemId - 1] : nullptr;
}

// Whether any id of the pool could still be accepted.
bool AnyUsable(const std::vector<int>& pool, bool highTaken) {
    return std::any_of(pool.begin(), pool.end(), [&](int id) {
        const Configs::Equip* e = ConfigManager::Equips.Find(id);
        return e != nullptr && !(highTaken && IsHighQuality(*e));
    });
}

}  // namespace

bool ShopTake::HasTakesLeft(const Configs::Shop& shop, const PlayerData_Shop& record) {
    return record.getCount < shop.dailyTimes;
}

bool ShopTake::IsGuaranteed(const Configs::Shop& shop, const PlayerData_Shop& record) {
    return record.getCount == 0 || record.notGetBonusCount >= shop.bonusMaxTimes - 1;
}

int ShopTake::BonusPercent(const Configs::Shop& shop, const PlayerData_Shop& record) {
    if (record.getCount > 0 && record.notGetBonusCount < shop.bonusMaxTimes - 1)
        return static_cast<int>(shop.bonusProp * 100.0f);
    return 100;
}

int ShopTake::DrawMultiplier(const Configs::Shop& shop, PlayerData_Shop& record,
                             engine::RandomService& random) {
    if (IsGuaranteed(shop, record))
        return DrawInRange(record.getCount == 0 ? shop.firstBonusRate : shop.otherBonusRate, random);
    if (random.Value01() < shop.bonusProp) {
        record.notGetBonusCount = 0;
        return DrawInRange(shop.otherBonusRate, random);
    }
    record.notGetBonusCount += 1;
    return 1;
}

std::vector<int> ShopTake::DrawEquips(const Configs::Shop& shop, int count, engine::RandomService& random) {
    std::vector<int> drawn;
    if (!shop.equipIds || shop.equipIds->empty()) return drawn;
    const std::vector<int>& pool = *shop.equipIds;
    bool highTaken = false;
    while (static_cast<int>(drawn.size()) < count && AnyUsable(pool, highTaken)) {
        const int id = pool[random.Range(0, static_cast<int>(pool.size()))];
        const Configs::Equip* e = ConfigManager::Equips.Find(id);
        if (e == nullptr || (highTaken && IsHighQuality(*e))) continue;
        highTaken = highTaken || IsHighQuality(*e);
        drawn.push_back(id);
    }
    if (static_cast<int>(drawn.size()) < count)
        LC_LOG_WARNING(Save, "shop equipment pool too small: item " + std::to_string(shop.shopItemId) +
                                 " should draw " + std::to_string(count) + ", drew " +
                                 std::to_string(drawn.size()) + "");
    return drawn;
}

void ShopTake::Take(const Configs::Shop& shop, PlayerData_Shop& record, engine::RandomService& random,
                    ShopResultData& result) {
    result.Reset();
    const int multiplier = DrawMultiplier(shop, record, random);
    result.awardMultiplyingPower = multiplier;
    if (const CurrencyGood* good = FindCurrencyGood(shop.shopItemId)) {
        result.resultType = good->type;
        result.*good->configured = shop.*good->amount;
        result.*good->paid = SaturatingMath::Mul(shop.*good->amount, multiplier);
        good->purse->Add(result.*good->paid, true);
    } else if (shop.shopItemId == 4) {
        result.resultType = ShopResultType::equips;
        result.listRandomEquipIds = DrawEquips(shop, multiplier, random);
        for (int id : result.listRandomEquipIds) PlayerData::allEquips.AddEquip(id, 0, 0);
    }  // an unknown kind of good pays nothing
    record.getCount += 1;
}

ShopTake::Outcome ShopTake::Take(int shopItemId) {
    Outcome out;
    const Configs::Shop* shop = ConfigManager::Shops.Find(shopItemId);
    PlayerData_Shop* record = PlayerData::shops.Get(shopItemId);
    if (shop == nullptr) {
        out.refusal = Refusal::UnknownItem;
    } else if (record == nullptr) {
        out.refusal = Refusal::NoRecord;
    } else if (!HasTakesLeft(*shop, *record)) {
        out.refusal = Refusal::DailyLimit;
    } else {
        Take(*shop, *record, engine::RandomService::Instance(), out.result);
    }
    return out;
}

}  // namespace lc
