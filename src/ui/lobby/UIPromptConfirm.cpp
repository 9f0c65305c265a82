#include "ui/lobby/UIPromptConfirm.h"

#include <algorithm>

#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIText.h"

namespace lc {

void UIPromptConfirm::OnShow(const UIArgs& args) {
    onClickConfirm = nullptr;
    if (args.size() >= 2)
        if (const auto* cb = args[1].GetAction()) onClickConfirm = *cb;
    engine::Node* card = cards_.Next(GetNode());
    BlockWhileCardsShow(GetNode());
    if (!card) return;
    const std::string message = args.empty() ? "" : args[0].ToText();
    if (auto* text = PromptCards::TextOf(card)) {
        if (auto* uiText = dynamic_cast<UIText*>(text))
            uiText->SetText(message);
        else
            text->SetText(Util::StringFormat(message));
        FitCard(card, *text);
    }
    card->Rect().SetLocalScale({0, 0});
    engine::Tweens::Scale(card, 1.0f, kScaleInTime)->SetUnscaled(true);
    // Each card keeps the callback it was opened with, so an older card never runs a newer one's.
    if (auto* button = Find<engine::Button>(card, kConfirmPath)) {
        button->onClick.RemoveAllListeners();
        engine::NodeRef ref = card->Ref();
        engine::NodeRef screen = GetNode()->Ref();
        button->onClick.AddListener([ref, screen, cb = onClickConfirm] {
            if (cb) cb();
            PromptCards::Finish(ref.Get());
            if (engine::Node* root = screen.Get()) BlockWhileCardsShow(root);
        });
    }
}

// The screen's dimmer is its own picture, so the cards stay the root's only children (scripts
// address them as promptItem/...). It is on while any card shows, and off once the last is
// confirmed, so the screen can stay open without catching presses.
void UIPromptConfirm::BlockWhileCardsShow(engine::Node* screenRoot) {
    auto* dimmer = screenRoot->GetComponent<engine::Image>();
    if (!dimmer) return;
    bool shown = false;
    for (size_t i = 0; i < screenRoot->ChildCount() && !shown; ++i)
        shown = screenRoot->Child(i)->ActiveSelf();
    dimmer->SetEnabled(shown);
}

// A long message (the picture credits, a text in large type) makes the card taller instead of
// running over the confirm button; a short one gets the template's height back.
void UIPromptConfirm::FitCard(engine::Node* card, const engine::Text& text) {
    engine::RectTransform& rect = card->Rect();
    if (baseHeight_ <= 0) baseHeight_ = rect.Size().y;
    const float margin = -text.GetNode()->Rect().SizeDelta().y;  // card height beyond the text box
    float height = std::max(baseHeight_, text.PreferredSize().y + margin);
    if (const engine::Node* screen = card->Parent()) height = std::min(height, screen->Rect().Size().y);
    rect.SetSize({rect.Size().x, height});
}

LC_REGISTER_SCREEN(UIPromptConfirm)

}  // namespace lc
