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
        engine::Log::Warning("商店装备池不足: 商品" + std::to_string(shop.shopItemId) + " 应抽" +
                             std::to_string(count) + "件, 实得" + std::to_string(drawn.size()) + "件");
    return drawn;
}

void ShopTake::Take(const Configs::Shop& shop, PlayerData_Shop& record, engine::RandomService& random,
                    ShopResultData& result) {
    result.Reset();
    const int multiplier = DrawMultiplier(shop, record, random);
    result.awardMultiplyingPower = multiplier;
    switch (shop.shopItemId) {
        case 1:
            result.resultType = ShopResultType::exp;
            result.config_exp = shop.exp;
            result.last_exp = SaturatingMath::Mul(shop.exp, multiplier);
            PlayerData::exp.Add(result.last_exp, true);
            break;
        case 2:
            result.resultType = ShopResultType::gold;
            result.config_gold = shop.gold;
            result.last_gold = SaturatingMath::Mul(shop.gold, multiplier);
            PlayerData::coin.Add(result.last_gold, true);
            break;
        case 3:
            result.resultType = ShopResultType::diamond;
            result.config_diamond = shop.diamond;
            result.last_diamond = SaturatingMath::Mul(shop.diamond, multiplier);
            PlayerData::diamond.Add(result.last_diamond, true);
            break;
        case 4:
            result.resultType = ShopResultType::equips;
            result.listRandomEquipIds = DrawEquips(shop, multiplier, random);
            for (int id : result.listRandomEquipIds) PlayerData::allEquips.AddEquip(id, 0, 0);
            break;
        default:
            break;  // an unknown kind of good pays nothing
    }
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
