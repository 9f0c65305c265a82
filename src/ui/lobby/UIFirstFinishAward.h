#pragma once

#include <functional>
#include <memory>

#include "core/scene/UIBase.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "ui/battle/BattleLootView.h"

namespace lc::engine {
class Image;
}

namespace lc {

class UIButton;
class UIText;

// A map's first-clear award: shown for any unlocked map, paid once after its first clear.
// Argument: [PlayerData_MapLevel* of the map].
class UIFirstFinishAward : public UIBase {
  public:
    static constexpr size_t kSlotCount = 1;  // the award is one piece: one named card, no empty frames
    // Runs when the background closes the screen.
    static inline std::function<void()> onClose;

    std::string sprite_CanReceive = "SA_UI/btn_primary";
    std::string sprite_cantReceive = "SA_UI/btn_disabled";

    int mapId = 0;  // of the record shown; looked up again on each use
    int last_exp = 0, last_coin = 0, last_diamond = 0;
    int awardEquipID = 0;
    bool isCanGetAward = false;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnReceiveAward();
    void OnClick_btnCloseBg();

  private:
    void InitFind();
    void ShowAward();

    bool found_ = false;
    UIText* textTitle_ = nullptr;
    engine::Image* btnReceiveAward_ = nullptr;
    UIText* btnReceiveAward_Text_ = nullptr;
    UIText* textPrompt_ = nullptr;
    BattleLootView loot_;
    PlayerData_Equips shownEquips_;  // the slot keeps a pointer into it
    PlayerData_Items noItems_;
};

}  // namespace lc
