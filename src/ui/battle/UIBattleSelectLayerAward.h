#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/combat/actors/BattleLayerAwardData.h"
#include "ui/battle/BattleChoiceCard.h"
#include "ui/battle/BattleChoiceScreen.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc {

// When a layer is finished: three attribute bonuses of the fixed table, each with a freshly
// rolled amount; the hero takes one for the rest of the run.
class UIBattleSelectLayerAward : public BattleChoiceScreen {
  public:
    class AwardItemUI : public BattleChoiceCard {
      public:
        std::shared_ptr<BattleLayerAwardData> layerAwardData;

        void Show(std::shared_ptr<BattleLayerAwardData> award);
    };

    // Runs after every choice (kept); the battle screen sets it on each opening.
    static inline std::function<void()> onClose;

    std::vector<int> listRandomIndexs;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // The seven bonuses, created once and shared: each showing writes the rolled amounts.
    static const std::vector<std::shared_ptr<BattleLayerAwardData>>& configLayerAwardDatas();
    // The card text of a record: its info's text with {0} replaced by the amount.
    static std::string CardText(const BattleLayerAwardData& award);
    // Rolls the amount of a record within the map's range (both ends), 2 decimals.
    static float RollValue(const BattleLayerAwardData& award, float from, float to);

    void RandomAwards();
    void UpdateShowAwardItems();
    void OnSelectAward(std::shared_ptr<BattleLayerAwardData> award);
    const std::vector<std::unique_ptr<AwardItemUI>>& AwardItems() const;

  protected:
    void InitFind() override;
    void DrawAndFill() override;
    int DrawnCount() const override { return static_cast<int>(listRandomIndexs.size()); }
    BattleChoiceCard* Card(int index) const override;
    std::string AdRewardName() const override { return "ad_reward_layer_award"; }

  private:
    std::shared_ptr<ItemAry<AwardItemUI>> awardItems_;
};

}  // namespace lc
