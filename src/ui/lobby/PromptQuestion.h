#pragma once

#include <functional>
#include <string>

#include "core/scene/UIBase.h"

namespace lc::engine {
class Text;
}

namespace lc {

class UIButton;

// Shared body of the yes/no prompts: a question in "bg/textInfo", a yes button, "bg/btnCancel"
// and "btnClose". Every button closes the prompt, then calls the callback with true (yes) or
// false. The prompt keeps its question and callback until opened again with full arguments.
class PromptQuestion : public UIBase {
  public:
    static constexpr const char* kTextPath = "bg/textInfo";
    static constexpr const char* kClosePath = "btnClose";
    static constexpr const char* kCancelPath = "bg/btnCancel";

    engine::Text* textInfo = nullptr;
    UIButton* btnClose = nullptr;
    UIButton* btnCancel = nullptr;
    std::function<void(bool)> onClickResult;

    void OnShow(const UIArgs& args) override;

  protected:
    void Awake() override;
    virtual const char* YesPath() const = 0;
    // Reads the arguments; nothing changes when there are too few.
    virtual void TakeArgs(const UIArgs& args);
    UIButton* btnYes_ = nullptr;

    virtual void CloseSelf() = 0;

  private:
    void Answer(bool result);
};

}  // namespace lc
