#pragma once

#include <memory>
#include <vector>

#include "core/GameSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// Shows its objects only in one build mode (developer buttons, debug labels).
class RuntimeModeShow : public engine::Component {
  public:
    RuntimeMode runtimeMode = RuntimeMode::Debug;
    std::vector<engine::NodeRef> showObjs;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  protected:
    void Start() override;
};

}  // namespace lc
