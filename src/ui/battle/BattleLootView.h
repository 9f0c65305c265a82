#pragma once

#include <memory>

#include "ui/battle/BattleLootSlot.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

struct PlayerData_Equips;
struct PlayerData_Items;
class UIText;

// The loot part shared by the run-end and recovery screens: three currency texts and a list
// of slots, equipment first, then items.
class BattleLootView {
  public:
    UIText* textCoin = nullptr;
    UIText* textExp = nullptr;
    UIText* textDiamond = nullptr;
    std::shared_ptr<ItemAry<BattleLootSlot>> slots;
    engine::Node* noLoot = nullptr;  // "nothing this time", shown instead of empty frames

    void InitFind(engine::Node* screen);
    void ShowAmounts(int coin, int exp, int diamond);
    // At least minSlots empty slots.
    void ClearSlots(size_t minSlots);
    // Fills slots in order, adding slots as needed, and hides the rest; returns the count filled.
    size_t FillSlots(const PlayerData_Equips& equips, const PlayerData_Items& items);
    // Empty frames after the filled slots up to `count` in all (award previews that show their
    // room), instead of the "nothing" line.
    void ShowEmptyFrames(size_t count);
    size_t SlotCount() const { return slots ? slots->Count() : 0; }
};

}  // namespace lc
