#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Button;
class Toggle;
}  // namespace lc::engine

namespace lc {

class UIText;

// The battle speed panel: x1 always, x2 for good once layer 3 of the first map was passed, x3
// and x4 for the day by a rewarded advert each. The chosen speed is the global time scale.
class UIBattleSpeedSetting : public engine::Component {
  public:
    static constexpr const char* kAdRewardName = "ad_reward_speed_up";  // language key

    // One speed option: its text, its toggle (one choice group) and the lock over it.
    class SpeedItem : public ItemBaseUI {
      public:
        UIText* textSpeed = nullptr;
        engine::Button* btnUnlock = nullptr;
        engine::Toggle* toggle = nullptr;
        float speed = 1.0f;
        int index = 0;
        bool isLocked = false;
        std::function<void(SpeedItem*, bool)> onSelectItem;
        std::function<void(SpeedItem*)> onClickItem_Unlock;

        void InitFind(engine::Node* root) override;
        void SetData(float itemSpeed, int itemIndex);
    };

    std::array<float, 4> speeds = {1.0f, 2.0f, 3.0f, 4.0f};
    engine::Node* speedItemParent = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* btnClose = nullptr;
    std::unique_ptr<ItemAry<SpeedItem>> itemAry_SpeedItem;

    UIBattleSpeedSetting() = default;
    UIBattleSpeedSetting(const UIBattleSpeedSetting& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void Refresh();
    void OnSelectItem(SpeedItem* item, bool isOn);
    void OnClickItem_Unlock(SpeedItem* item);
    void Hide();
    SpeedItem* Item(int index);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitFind();
    void OnGameOver();
    void UnlockByAdvert(int index);

    bool found_ = false;
    bool listening_ = false;
};

}  // namespace lc
