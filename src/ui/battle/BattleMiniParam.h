#pragma once

#include <memory>

#include "battle/combat/actors/FighterParamView.h"
#include "engine/scene/Component.h"

namespace lc::engine {
class Text;
}

namespace lc {

// The hero's mini attribute panel in battle: attack, attack speed, critical rate, life steal
// and revives, refreshed by the hero actor.
class BattleMiniParam : public engine::Component, public FighterParamView {
  public:
    engine::Text* textAttribute_Atk = nullptr;
    engine::Text* textAttribute_AtkSpeed = nullptr;
    engine::Text* textAttribute_Crit = nullptr;
    engine::Text* textAttribute_suckBlood = nullptr;
    engine::Text* textAttribute_Revive = nullptr;

    std::unique_ptr<engine::Component> Clone() const override;
    void InitFind();
    void UpdateShow(const BaseRoleData& roleData) override;

  protected:
    void Awake() override { InitFind(); }
};

}  // namespace lc
