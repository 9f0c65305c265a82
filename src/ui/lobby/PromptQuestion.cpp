#include "ui/lobby/PromptQuestion.h"

#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

void PromptQuestion::Awake() {
    textInfo = Find<engine::Text>(GetNode(), kTextPath);
    btnClose = Find<UIButton>(GetNode(), kClosePath);
    btnCancel = Find<UIButton>(GetNode(), kCancelPath);
    btnYes_ = Find<UIButton>(GetNode(), YesPath());
    for (auto [button, result] : {std::pair{btnClose, false}, {btnCancel, false}, {btnYes_, true}}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, r = result] { Answer(r); });
    }
}

void PromptQuestion::OnShow(const UIArgs& args) {
    TakeArgs(args);
}

void PromptQuestion::TakeArgs(const UIArgs& args) {
    if (args.size() < 2) return;
    const std::string question = args[0].ToText();
    if (auto* uiText = dynamic_cast<UIText*>(textInfo))
        uiText->SetText(question);
    else if (textInfo)
        textInfo->SetText(Util::StringFormat(question));
    const auto* cb = args[1].GetBoolAction();
    onClickResult = cb ? *cb : nullptr;
}

void PromptQuestion::Answer(bool result) {
    CloseSelf();
    if (auto cb = onClickResult) cb(result);  // a copy: the callback may reopen this prompt
}

}  // namespace lc
