#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// On a battle effect: its visual shows on becoming active only while no covering screen is up.
class UIBattleEffectItem : public engine::Component {
  public:
    engine::NodeRef effectObj;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  protected:
    void OnEnable() override;
};

}  // namespace lc
