#pragma once

#include <memory>

#include "ui/lobby/UIPromptBool.h"

namespace lc {

// The yes/no question of an offer to watch a rewarded advert, in the advert look:
// [question, callback(bool)], answered as UIPromptBool.
class UIPromptAD : public UIPromptBool {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  private:
    void CloseSelf() override;
};

}  // namespace lc
