#pragma once

#include <memory>

#include "core/scene/UIBase.h"

namespace lc {

// The campsite tab of the lobby: an empty centre screen for now.
class UICampsite : public UIBase {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace lc
