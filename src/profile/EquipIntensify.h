#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "config/ConfigsEquip.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Item.h"

namespace lc {

// Where the piece being enhanced lives: worn by a hero (a single piece) or a stack in the bag.
enum class IntensifyTargetType { HeroEquip = 0, EqupList = 1 };

// One consumable of the bag: an equipment stack or an item stack, and how many are chosen.
struct IntensifyConsumablesEquipData {
    int equipIndex = -1;  // into PlayerData::allEquips.equips, or -1
    int itemIndex = -1;   // into PlayerData::allItems.items, or -1
    int currentUseCount = 0;
    std::shared_ptr<const Configs::EquipQuality> equipQualityConfig;  // of the equipment's quality

    PlayerData_Equip* equipData() const;
    PlayerData_Item* itemData() const;
};

// Sums of the chosen consumables and the balance of the operation (negative: the player pays).
struct IntensifyTotals {
    int sumConsumablesExp = 0;
    int sumConsumablesCoin = 0;
    int sumConsumablesDiamond = 0;
    float upgradeCostEquipExp_Max = 0;  // experience the current star needs
    float previewExp = 0;               // own experience plus the chosen experience
    int currentUseExp = 0;              // the part of the chosen experience the star absorbs
    int lastCostOrGetCoin = 0;
    int lastCostOrGetDiamond = 0;
    bool isCanCost_Coin = true;
    bool isCanCost_Diamond = true;
    bool priced = false;  // the star record of the target's level exists
};

enum class IntensifyResult { NothingChosen, NotEnoughCoin, NotEnoughDiamond, Capped, Fed, StarGained };

struct IntensifyOutcome {
    IntensifyResult result = IntensifyResult::NothingChosen;
    int returnedStones = 0;  // when a star was gained
};

// Enhancing one piece of equipment with stones and other pieces from the bag, shared by the
// enhancement screen and the campaign simulator. Feeding chooses counts; Confirm settles the
// coin and diamond balance, consumes the choice and either adds the experience or raises the
// piece by exactly one star, paying the surplus back as stones. Never saves.
class EquipIntensify {
  public:
    static constexpr int kStoneItemId = 1;
    static constexpr int kStoneExpFallback = 10;  // experience per stone when item 1 is missing

    // A new target; the choice is cleared. A bag target must be a stack of allEquips.
    void SetTarget(PlayerData_Equip& target, IntensifyTargetType type);
    PlayerData_Equip* Target() const;
    IntensifyTargetType TargetType() const { return type_; }
    const Configs::EquipQuality* TargetQuality() const;
    // No star record for the current star, or the star is at its quality's maxStar.
    bool IsCapped() const;

    // The consumables, built from the bag when the list is empty (items, then equipment; the
    // target itself only while its stack has spare pieces). A capped target has none.
    const std::vector<IntensifyConsumablesEquipData>& Entries();
    int MaxUse(const IntensifyConsumablesEquipData& entry) const;
    // One repeat step of a held slot: equipment +1, items +(n / 2 + 1) for the n-th step of the hold.
    int FeedStep(std::size_t entry);
    void ReleaseFeed() { longPressEventCount_ = 0; }
    // Sets a chosen count directly (clamped to 0 .. MaxUse).
    int SetChosen(std::size_t entry, int count);
    // Empties the list and the sums; the next Entries() rebuilds from the bag.
    void Clear();

    // Chosen pieces that are better than the target (a higher quality, or as high with more
    // stars): feeding them loses more than it gains, so the screen asks first.
    int ChosenBetterPieces() const;

    const IntensifyTotals& Totals() const { return totals_; }
    const IntensifyTotals& Recompute();
    // Experience a piece carries: baseEquipExp per piece, plus for a starred piece the stars'
    // requirements below its level and its starExp.
    static int PieceExp(const PlayerData_Equip& piece, int count);

    IntensifyOutcome Confirm();

  private:
    void BuildEntries();
    bool IsTargetStack(const IntensifyConsumablesEquipData& entry) const;
    void Settle() const;
    void Consume();
    int ReturnedStones() const;
    void GainStar();
    void AddExp();

    PlayerData_Equip* heroPiece_ = nullptr;  // HeroEquip
    int bagIndex_ = -1;                      // EqupList
    IntensifyTargetType type_ = IntensifyTargetType::HeroEquip;
    std::vector<IntensifyConsumablesEquipData> entries_;
    IntensifyTotals totals_;
    int longPressEventCount_ = 0;
};

}  // namespace lc
