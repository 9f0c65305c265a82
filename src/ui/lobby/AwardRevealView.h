#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "ui/battle/BattleLootSlot.h"
#include "ui/widgets/ItemAry.h"

namespace lc::engine {
class Node;
}

namespace lc {

class UIText;

// The body shared by the award result screens: the three currency panels, the multiplier
// text, the slots that pop in one after another, and the light and panel that grow in.
class AwardRevealView {
  public:
    static constexpr float kAnmTime = 0.3f;
    static constexpr float kEquipShowWaitTime = 0.3f;

    UIText* textDiamond = nullptr;
    UIText* textCoin = nullptr;
    UIText* textExp = nullptr;
    engine::Node* diamondBg = nullptr;
    engine::Node* coinBg = nullptr;
    engine::Node* expBg = nullptr;
    engine::Node* light = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* slotParent = nullptr;
    UIText* textAwardMultiplyingPower = nullptr;
    std::shared_ptr<ItemAry<BattleLootSlot>> slots;

    struct Paths {
        const char* light;
        const char* panel;
        const char* slots;
    };
    void InitFind(engine::Node* screen, const Paths& paths);

    void ShowAmounts(int exp, int coin, int diamond);
    // Each currency panel shown or not.
    void ShowPanels(bool exp, bool coin, bool diamond, bool slotArea);
    // "奖励已x{0}倍" popping in when above 1; hidden otherwise.
    void ShowMultiplier(int multiplier);
    // Equipment pieces (one each) at scale 0 and then the stones at full size; pressing a slot
    // shows the piece. Returns the equipment slots, for Reveal.
    size_t FillSlots(const std::vector<int>& equipIds, int stones);
    // Scales the first `count` slots to 1, one every step seconds, playing the sound with each
    // when soundEach. The light and the panel grow from 0 over kAnmTime.
    void Reveal(size_t count, bool soundEach);
    void Stop();

  private:
    PlayerData_Equips shownEquips_;  // the slots keep pointers into these
    PlayerData_Items shownItems_;
    std::shared_ptr<engine::Sequence> sequence_;
    engine::Tween::Ptr multiplierTween_;
};

}  // namespace lc
