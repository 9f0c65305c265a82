#pragma once

#include <functional>
#include <memory>

#include "core/scene/UIBase.h"
#include "profile/BattleAwardDatas.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "ui/battle/BattleLootView.h"

namespace lc::engine {
class Button;
}

namespace lc {

class UIText;

// Offered by the lobby at start-up: the loot of a run that ended before settlement, at 60 %.
class UIBattleErrorAward : public UIBase {
  public:
    static constexpr double getRate = 0.6;
    // Runs when the screen is closed by its background.
    static inline std::function<void()> onClose;

    BattleAwardDatas cacheBattleAwardDatas;
    PlayerData_Equips playerData_Equips;  // the bundle unpacked
    PlayerData_Items playerData_Items;
    PlayerData_Equips last_GetEquips;  // what survives the rate
    PlayerData_Items last_GetItems;
    int last_coin = 0;
    int last_exp = 0;
    int last_diamond = 0;
    size_t maxSlotCount = 8;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnReceiveAward();
    void OnClick_btnCloseBg();

    // Items keep 60 % truncated; of the equipment at most one piece comes back: the first stack
    // whose draw passes uses up the whole budget.
    static void Convert(const PlayerData_Equips& equips, const PlayerData_Items& items,
                        PlayerData_Equips& keptEquips, PlayerData_Items& keptItems);

  private:
    void InitFind();
    void Unpack();

    bool found_ = false;
    engine::Button* btnReceiveAward_ = nullptr;
    UIText* btnReceiveAward_Text_ = nullptr;
    BattleLootView loot_;
};

}  // namespace lc
