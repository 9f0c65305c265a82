#pragma once

#include <memory>
#include <vector>

#include "engine/scene/BoundFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Item.h"

namespace lc {

class BattleLootSlot;
class UIText;

// The loot at the moment it is won: "+N" labels for coins, experience and diamonds and a small
// slot per item or piece of equipment, flying from beginPoint to endPoint (the loot button).
class KillMonsterAwardAnms : public engine::Component {
  public:
    engine::Vec2 beginPoint{0.0f, 333.0f};
    engine::Vec2 endPoint{0.0f, 0.0f};
    float animationTime = 1.0f;
    engine::Ease easeType = engine::Ease::Linear;
    // When set, the flights end on this node (the loot button) wherever the layout put it.
    engine::NodeRef endTarget;

    engine::Tween::Ptr tweenerCore_anmCoin;
    engine::Tween::Ptr tweenerCore_anmExp;
    engine::Tween::Ptr tweenerCore_anmDiamond;

    KillMonsterAwardAnms();
    ~KillMonsterAwardAnms() override;
    // A copy takes the template settings over, never the running state.
    std::unique_ptr<engine::Component> Clone() const override { return engine::BoundFields::Clone(*this); }

    void OnAddCoin(int amount);
    void OnAddExp(int amount);
    void OnAddDiamond(int amount);
    void OnAddItem(int itemId, int count);
    void OnAddEquip(int equipId);
    // Slots shown now (flying).
    size_t FlyingSlots() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Slot;
    struct Label {
        engine::Node* node = nullptr;
        UIText* text = nullptr;
    };
    void InitFind();
    void FollowTarget();
    void FlyLabel(const Label& label, engine::Tween::Ptr& running, int amount, float rise, float extraTime);
    Slot* FreeSlot();
    void FlySlot(Slot& slot);

    Label anmCoin_, anmExp_, anmDiamond_;
    std::vector<std::unique_ptr<Slot>> slots_;
    bool found_ = false;
    bool listening_ = false;
};

}  // namespace lc
