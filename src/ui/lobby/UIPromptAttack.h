#pragma once

#include <memory>

#include "ui/lobby/PromptQuestion.h"

namespace lc {

// A yes/no prompt with its own fixed text: [callback(bool)]; true for "bg/btnAttack".
class UIPromptAttack : public PromptQuestion {
  public:
    static constexpr const char* kYesPath = "bg/btnAttack";

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    UIButton* btnAttack() const { return btnYes_; }

  protected:
    const char* YesPath() const override { return kYesPath; }
    void TakeArgs(const UIArgs& args) override;

  private:
    void CloseSelf() override;
};

}  // namespace lc
