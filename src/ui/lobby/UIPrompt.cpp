#include "ui/lobby/UIPrompt.h"

#include <algorithm>
#include <vector>

#include "core/scene/ScreenRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace lc {

// Notices move on real time, so a faster battle does not rush the player's reading.
void UIPrompt::OnShow(const UIArgs& args) {
    if (args.empty()) return;
    MakeRoomAtStart();
    engine::Node* card = cards_.Next(GetNode());
    if (!card) return;
    if (auto* text = PromptCards::TextOf(card)) text->SetText(args[0].ToText());
    Rise(card, cards_.StartPosition().y + moveHeight, move_anmTime);
}

void UIPrompt::Rise(engine::Node* card, float toY, float seconds) {
    riseTo_[card] = toY;
    const engine::Vec2 to{cards_.StartPosition().x, toY};
    engine::NodeRef ref = card->Ref();
    engine::Tweens::LocalMove(card, to, seconds)->SetUnscaled(true).OnComplete([ref] {
        PromptCards::Finish(ref.Get());
    });
}

// Notices opened close together stack: a card still within one card height of the start is
// pushed up (and the ones above it in turn); it rises on for the time it had left.
void UIPrompt::MakeRoomAtStart() {
    engine::Node* root = GetNode();
    std::vector<engine::Node*> shown;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (engine::Node* c = root->Child(i); c->ActiveSelf()) shown.push_back(c);
    if (shown.empty() || moveHeight <= 0 || move_anmTime <= 0) return;
    std::sort(shown.begin(), shown.end(), [](engine::Node* a, engine::Node* b) {
        return a->Rect().LocalPosition().y < b->Rect().LocalPosition().y;
    });
    const float start = cards_.StartPosition().y, speed = moveHeight / move_anmTime;
    float floor = start + shown.front()->Rect().Size().y;
    for (engine::Node* card : shown) {
        engine::Vec2 at = card->Rect().LocalPosition();
        if (at.y < floor) {
            const auto target = riseTo_.find(card);
            const float to = target == riseTo_.end() ? start + moveHeight : target->second;
            const float left = std::max(0.0f, (to - at.y) / speed);
            engine::TweenManager::Instance().KillTarget(card, false, true);
            const float push = floor - at.y;
            at.y = floor;
            card->Rect().SetLocalPosition(at);
            Rise(card, to + push, left);
        }
        floor = at.y + card->Rect().Size().y;
    }
}

LC_REGISTER_SCREEN(UIPrompt, {{"moveHeight", TemplateProps::Num(&UIPrompt::moveHeight)},
                              {"move_anmTime", TemplateProps::Num(&UIPrompt::move_anmTime)}})

}  // namespace lc
