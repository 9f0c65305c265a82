#include "ui/widgets/UIToggle.h"

#include <vector>

#include "core/LocalizationManager.h"
#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIText.h"

namespace lc {

void UIToggle::UpdateStateStyle() {
    engine::Node* target = targetGraphic ? targetGraphic.Get() : GetNode();
    if (auto* image = target ? target->GetComponent<engine::Image>() : nullptr) image->SetEnabled(!IsOn());
    // A child "state" text takes the word, so a caption beside the switch keeps its own text.
    engine::Text* state = GetNode()->Find<engine::Text>(kStatePath);
    if (!state) {
        std::vector<engine::Text*> texts;
        GetNode()->GetComponentsInChildren(texts, true);
        state = texts.empty() ? nullptr : texts.front();
    }
    if (!state) return;
    const char* key = IsOn() ? kOnKey : kOffKey;
    if (auto* text = dynamic_cast<UIText*>(state))
        text->SetKey(key);  // follows a change of language
    else
        state->SetText(LocalizationManager::Instance().GetText(key));
}

namespace {
[[maybe_unused]] const bool registered =
    TemplateProps::RegisterLazy<UIToggle>("UIToggle", [] { return TemplateProps::Inherit("Toggle"); });
}

}  // namespace lc
