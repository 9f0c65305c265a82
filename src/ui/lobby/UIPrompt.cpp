#include "ui/lobby/UIPrompt.h"

#include "core/scene/ScreenRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace lc {

// Notices move on real time, so a faster battle does not rush the player's reading.
void UIPrompt::OnShow(const UIArgs& args) {
    if (args.empty()) return;
    engine::Node* card = cards_.Next(GetNode());
    if (!card) return;
    if (auto* text = PromptCards::TextOf(card)) text->SetText(args[0].ToText());
    engine::Vec2 to = cards_.StartPosition() + engine::Vec2{0, moveHeight};
    engine::NodeRef ref = card->Ref();
    engine::Tweens::LocalMove(card, to, move_anmTime)->SetUnscaled(true).OnComplete([ref] {
        PromptCards::Finish(ref.Get());
    });
}

LC_REGISTER_SCREEN(UIPrompt, {{"moveHeight", TemplateProps::Num(&UIPrompt::moveHeight)},
                              {"move_anmTime", TemplateProps::Num(&UIPrompt::move_anmTime)}})

}  // namespace lc
