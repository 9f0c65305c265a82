#pragma once

#include <memory>

#include "ui/lobby/PromptQuestion.h"

namespace lc {

// The yes/no question of an offer to watch a rewarded advert: [question, callback(bool)].
class UIPromptAD : public PromptQuestion {
  public:
    static constexpr const char* kYesPath = "bg/btnConfirm";

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    UIButton* btnConfirm() const { return btnYes_; }

  protected:
    const char* YesPath() const override { return kYesPath; }

  private:
    void CloseSelf() override;
};

}  // namespace lc
