#pragma once

#include <memory>

#include "ui/lobby/PromptQuestion.h"

namespace lc {

// A yes/no question: [question, callback(bool)]; true for "bg/btnConfirm".
class UIPromptBool : public PromptQuestion {
  public:
    static constexpr const char* kYesPath = "bg/btnConfirm";

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    UIButton* btnConfirm() const { return btnYes_; }

  protected:
    const char* YesPath() const override { return kYesPath; }
    void CloseSelf() override;
};

}  // namespace lc
