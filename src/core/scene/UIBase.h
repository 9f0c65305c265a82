#pragma once

#include <memory>

#include "core/scene/UIArg.h"
#include "core/scene/UILayer.h"
#include "engine/scene/Component.h"

namespace lc {

// Base of every screen. The screen's template names the class as a widget of its root node
// and its layer in the file's "layer" key. A screen class implements Clone (templates are
// copied) with `return CloneAs(*this);` and registers itself with LC_REGISTER_SCREEN.
class UIBase : public engine::Component {
  public:
    UILayer Layer = UILayer::Normal;

    std::unique_ptr<engine::Component> Clone() const override = 0;
    // Called on every opening, after the screen was shown; args as the caller passed them.
    virtual void OnShow(const UIArgs& args);
};

}  // namespace lc
