#pragma once

#include <functional>
#include <memory>

#include "config/Configs.h"
#include "core/scene/UIBase.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "ui/battle/BattleLootView.h"

namespace lc {

class UIText;

// What a redeemed gift code gave. Argument: [const Configs::Cdkey*].
class UICDKeyAward : public UIBase {
  public:
    static constexpr size_t kSlotCount = 8;
    static constexpr int kStoneItemId = 1;
    // Runs when the background closes the screen.
    static inline std::function<void()> onClose;

    const Configs::Cdkey* cdkeyDatas = nullptr;
    int last_coin = 0, last_exp = 0, last_diamond = 0;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnReceiveAward();
    void OnClick_btnCloseBg();

  private:
    void InitFind();
    bool found_ = false;
    UIText* textTitle_ = nullptr;
    BattleLootView loot_;
    PlayerData_Equips shownEquips_;  // the slots keep pointers into these
    PlayerData_Items shownItems_;
};

}  // namespace lc
