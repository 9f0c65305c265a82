#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace lc {

// On a screen that covers the battle: while it is shown, battle effects keep their visuals
// hidden. hasUI turns true at the end of the frame the screen appeared in.
class UIBattleEffectMask : public engine::Component {
  public:
    static inline bool hasUI = false;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  protected:
    void OnEnable() override { pending_ = true; }
    void Update(float) override;
    void OnDisable() override;

  private:
    bool pending_ = false;
};

}  // namespace lc
