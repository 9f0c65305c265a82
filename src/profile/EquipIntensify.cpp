#include "profile/EquipIntensify.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"

namespace lc {

namespace {

const Configs::EquipStar* StarRecord(int starLv) {
    return ConfigManager::EquipStars.Find(starLv);
}

bool SameKey(const PlayerData_Equip& a, const PlayerData_Equip& b) {
    return a.equipID == b.equipID && a.starLv == b.starLv && a.starExp == b.starExp;
}

int BagIndexOf(const PlayerData_Equip& piece) {
    auto& bag = PlayerData::allEquips.equips;
    for (size_t i = 0; i < bag.size(); ++i)
        if (&bag[i] == &piece) return static_cast<int>(i);
    for (size_t i = 0; i < bag.size(); ++i)
        if (SameKey(bag[i], piece)) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const Configs::EquipQuality> QualityOf(const PlayerData_Equip& piece) {
    const Configs::Equip* config = piece.GetConfig();
    return config ? ConfigManager::EquipQualitys.Share(config->quality) : nullptr;
}

}  // namespace

PlayerData_Equip* IntensifyConsumablesEquipData::equipData() const {
    auto& bag = PlayerData::allEquips.equips;
    return equipIndex >= 0 && equipIndex < static_cast<int>(bag.size()) ? &bag[equipIndex] : nullptr;
}

PlayerData_Item* IntensifyConsumablesEquipData::itemData() const {
    auto& items = PlayerData::allItems.items;
    return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? &items[itemIndex] : nullptr;
}

void EquipIntensify::SetTarget(PlayerData_Equip& target, IntensifyTargetType type) {
    type_ = type;
    heroPiece_ = nullptr;
    bagIndex_ = -1;
    if (type == IntensifyTargetType::EqupList) {
        bagIndex_ = BagIndexOf(target);
        if (bagIndex_ < 0)
            LC_LOG_ERROR(Save, "enhancement target not in the bag: " + std::to_string(target.equipID));
    } else {
        heroPiece_ = &target;
    }
    Clear();
}

PlayerData_Equip* EquipIntensify::Target() const {
    if (type_ == IntensifyTargetType::HeroEquip) return heroPiece_;
    auto& bag = PlayerData::allEquips.equips;
    return bagIndex_ >= 0 && bagIndex_ < static_cast<int>(bag.size()) ? &bag[bagIndex_] : nullptr;
}

const Configs::EquipQuality* EquipIntensify::TargetQuality() const {
    const PlayerData_Equip* target = Target();
    const Configs::Equip* config = target ? target->GetConfig() : nullptr;
    return config ? ConfigManager::EquipQualitys.Find(config->quality) : nullptr;
}

int EquipIntensify::ChosenBetterPieces() const {
    const PlayerData_Equip* target = Target();
    const Configs::Equip* targetConfig = target ? target->GetConfig() : nullptr;
    if (!targetConfig) return 0;
    int better = 0;
    for (const IntensifyConsumablesEquipData& e : entries_) {
        const PlayerData_Equip* piece = e.currentUseCount > 0 ? e.equipData() : nullptr;
        const Configs::Equip* config = piece ? piece->GetConfig() : nullptr;
        if (!config) continue;
        if (config->quality > targetConfig->quality ||
            (config->quality == targetConfig->quality && piece->starLv > target->starLv))
            better += e.currentUseCount;
    }
    return better;
}

bool EquipIntensify::IsCapped() const {
    const PlayerData_Equip* target = Target();
    const Configs::EquipQuality* quality = TargetQuality();
    return target == nullptr || quality == nullptr || StarRecord(target->starLv) == nullptr ||
           target->starLv >= quality->maxStar;
}

const std::vector<IntensifyConsumablesEquipData>& EquipIntensify::Entries() {
    if (entries_.empty() && !IsCapped()) BuildEntries();
    return entries_;
}

void EquipIntensify::BuildEntries() {
    const auto& items = PlayerData::allItems.items;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].itemCount <= 0) continue;
        IntensifyConsumablesEquipData e;
        e.itemIndex = static_cast<int>(i);
        entries_.push_back(e);
    }
    const auto& bag = PlayerData::allEquips.equips;
    for (size_t i = 0; i < bag.size(); ++i) {
        if (bag[i].equipCount <= 0) continue;
        if (type_ == IntensifyTargetType::EqupList && static_cast<int>(i) == bagIndex_ &&
            bag[i].equipCount == 1)
            continue;
        IntensifyConsumablesEquipData e;
        e.equipIndex = static_cast<int>(i);
        e.equipQualityConfig = QualityOf(bag[i]);
        entries_.push_back(e);
    }
}

bool EquipIntensify::IsTargetStack(const IntensifyConsumablesEquipData& entry) const {
    return type_ == IntensifyTargetType::EqupList && entry.equipIndex >= 0 && entry.equipIndex == bagIndex_;
}

int EquipIntensify::MaxUse(const IntensifyConsumablesEquipData& entry) const {
    if (const PlayerData_Item* item = entry.itemData()) return std::max(0, item->itemCount);
    const PlayerData_Equip* equip = entry.equipData();
    if (equip == nullptr) return 0;
    if (IsTargetStack(entry)) return std::max(0, equip->equipCount - 1);
    // A starred piece carries invested experience: one at a time.
    return equip->starLv <= 0 ? std::max(0, equip->equipCount) : std::min(1, equip->equipCount);
}

int EquipIntensify::FeedStep(std::size_t entry) {
    if (entry >= Entries().size()) return 0;
    const int n = ++longPressEventCount_;
    const IntensifyConsumablesEquipData& e = entries_[entry];
    const int add = e.itemIndex >= 0 ? n / 2 + 1 : 1;
    return SetChosen(entry, e.currentUseCount + add);
}

int EquipIntensify::SetChosen(std::size_t entry, int count) {
    if (entry >= Entries().size()) return 0;
    IntensifyConsumablesEquipData& e = entries_[entry];
    e.currentUseCount = std::clamp(count, 0, MaxUse(e));
    Recompute();
    return e.currentUseCount;
}

void EquipIntensify::Clear() {
    entries_.clear();
    totals_ = IntensifyTotals{};
    longPressEventCount_ = 0;
    Recompute();
}

int EquipIntensify::PieceExp(const PlayerData_Equip& piece, int count) {
    const Configs::Equip* config = piece.GetConfig();
    const Configs::EquipQuality* quality =
        config ? ConfigManager::EquipQualitys.Find(config->quality) : nullptr;
    int exp = (quality ? quality->baseEquipExp : 0) * count;
    if (piece.starLv >= 1) {
        for (int lv = 0; lv < piece.starLv; ++lv)
            if (const Configs::EquipStar* star = StarRecord(lv)) exp += star->upgradeCostEquipExp;
        exp += piece.starExp;
    }
    return exp;
}

const IntensifyTotals& EquipIntensify::Recompute() {
    IntensifyTotals t;
    for (const IntensifyConsumablesEquipData& e : entries_) {
        if (const PlayerData_Item* item = e.itemData()) {
            const Configs::Item* config = item->GetConfig();
            t.sumConsumablesExp += (config ? config->param : 0) * e.currentUseCount;
        } else if (const PlayerData_Equip* equip = e.equipData(); equip && e.currentUseCount >= 1) {
            const int exp = PieceExp(*equip, e.currentUseCount);
            t.sumConsumablesExp += exp;
            t.sumConsumablesCoin += exp;
            t.sumConsumablesDiamond += static_cast<int>(static_cast<float>(exp) * 0.1f);
        }
    }
    const PlayerData_Equip* target = Target();
    const Configs::EquipStar* star = target ? StarRecord(target->starLv) : nullptr;
    if (star != nullptr) {
        t.priced = true;
        t.upgradeCostEquipExp_Max = static_cast<float>(star->upgradeCostEquipExp);
        t.previewExp = static_cast<float>(target->starExp + t.sumConsumablesExp);
        t.currentUseExp =
            std::min(t.sumConsumablesExp,
                     static_cast<int>(t.upgradeCostEquipExp_Max - static_cast<float>(target->starExp)));
        t.lastCostOrGetCoin =
            static_cast<int>(static_cast<float>(t.sumConsumablesCoin) -
                             star->upgradeCostCoinRate * static_cast<float>(t.currentUseExp));
        t.lastCostOrGetDiamond =
            static_cast<int>(static_cast<float>(t.sumConsumablesDiamond) -
                             star->upgradeCostDiamondRate * static_cast<float>(t.currentUseExp));
        t.isCanCost_Coin = t.lastCostOrGetCoin >= 0 || PlayerData::coin.IsCanCost(-t.lastCostOrGetCoin);
        t.isCanCost_Diamond =
            t.lastCostOrGetDiamond >= 0 || PlayerData::diamond.IsCanCost(-t.lastCostOrGetDiamond);
    }
    totals_ = t;
    return totals_;
}

IntensifyOutcome EquipIntensify::Confirm() {
    Recompute();
    if (totals_.sumConsumablesExp <= 0) return {IntensifyResult::NothingChosen, 0};
    if (!totals_.isCanCost_Coin) return {IntensifyResult::NotEnoughCoin, 0};
    if (!totals_.isCanCost_Diamond) return {IntensifyResult::NotEnoughDiamond, 0};
    if (IsCapped()) return {IntensifyResult::Capped, 0};
    Settle();
    Consume();
    IntensifyOutcome outcome{IntensifyResult::Fed, 0};
    if (totals_.previewExp >= totals_.upgradeCostEquipExp_Max) {
        outcome = {IntensifyResult::StarGained, ReturnedStones()};
        PlayerData::allItems.AddItem(kStoneItemId, outcome.returnedStones);
        GainStar();
    } else {
        AddExp();
    }
    Clear();
    return outcome;
}

void EquipIntensify::Settle() const {
    const auto settle = [](PlayerData_Currency& currency, int balance) {
        if (balance < 0) {
            currency.Cost(-balance);
        } else if (balance > 0) {
            currency.Add(balance, true);
        }
    };
    settle(PlayerData::coin, totals_.lastCostOrGetCoin);
    settle(PlayerData::diamond, totals_.lastCostOrGetDiamond);
}

void EquipIntensify::Consume() {
    for (const IntensifyConsumablesEquipData& e : entries_) {
        if (e.currentUseCount <= 0) continue;
        if (PlayerData_Item* item = e.itemData()) item->ReduceEquipNum(e.currentUseCount);
        if (PlayerData_Equip* equip = e.equipData()) equip->ReduceEquipNum(e.currentUseCount);
    }
}

int EquipIntensify::ReturnedStones() const {
    const Configs::Item* stone = ConfigManager::Items.Find(kStoneItemId);
    const int param = stone ? stone->param : kStoneExpFallback;
    if (param <= 0) return 0;
    return static_cast<int>(totals_.previewExp - totals_.upgradeCostEquipExp_Max) / param;
}

void EquipIntensify::GainStar() {
    PlayerData_Equip* target = Target();
    const Configs::EquipQuality* quality = TargetQuality();
    const int star = std::min(target->starLv + 1, quality ? quality->maxStar : target->starLv + 1);
    if (type_ == IntensifyTargetType::HeroEquip) {
        target->starLv = star;
        target->starExp = 0;
        return;
    }
    target->ReduceEquipNum(1);
    const int id = target->equipID;
    bagIndex_ = BagIndexOf(PlayerData::allEquips.AddEquip(id, star, 0));
}

void EquipIntensify::AddExp() {
    PlayerData_Equip* target = Target();
    const int exp = target->starExp + totals_.sumConsumablesExp;
    if (type_ == IntensifyTargetType::HeroEquip) {
        target->starExp = exp;
        return;
    }
    // A lone piece grows in place unless that would make it a twin of another stack.
    const PlayerData_Equip grown(target->equipID, target->equipType, target->starLv, exp, 0);
    const bool twin = std::any_of(PlayerData::allEquips.equips.begin(), PlayerData::allEquips.equips.end(),
                                  [&](const PlayerData_Equip& e) { return SameKey(e, grown); });
    if (target->equipCount == 1 && !twin) {
        target->starExp = exp;
        return;
    }
    target->ReduceEquipNum(1);
    bagIndex_ = BagIndexOf(PlayerData::allEquips.AddEquip(target->equipID, target->starLv, exp));
}

}  // namespace lc
