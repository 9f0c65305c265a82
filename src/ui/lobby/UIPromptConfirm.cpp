#include "ui/lobby/UIPromptConfirm.h"

#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UIText.h"

namespace lc {

void UIPromptConfirm::OnShow(const UIArgs& args) {
    onClickConfirm = nullptr;
    if (args.size() >= 2)
        if (const auto* cb = args[1].GetAction()) onClickConfirm = *cb;
    engine::Node* card = cards_.Next(GetNode());
    if (!card) return;
    const std::string message = args.empty() ? "" : args[0].ToText();
    if (auto* text = PromptCards::TextOf(card)) {
        if (auto* uiText = dynamic_cast<UIText*>(text))
            uiText->SetText(message);
        else
            text->SetText(Util::StringFormat(message));
    }
    card->Rect().localScale = {0, 0};
    engine::Tweens::Scale(card, 1.0f, kScaleInTime)->SetUnscaled(true);
    // Each card keeps the callback it was opened with, so an older card never runs a newer one's.
    if (auto* button = Find<engine::Button>(card, kConfirmPath)) {
        button->onClick.RemoveAllListeners();
        engine::NodeRef ref = card->Ref();
        button->onClick.AddListener([ref, cb = onClickConfirm] {
            if (cb) cb();
            PromptCards::Finish(ref.Get());
        });
    }
}

LC_REGISTER_SCREEN(UIPromptConfirm)

}  // namespace lc
