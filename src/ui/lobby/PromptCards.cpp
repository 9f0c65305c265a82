#include "ui/lobby/PromptCards.h"

#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace lc {

bool PromptCards::Init(engine::Node* screenRoot) {
    if (initialised_) return template_.Get() != nullptr;
    initialised_ = true;
    engine::Node* card = UIFind::NodeAt(screenRoot, kTemplatePath);
    if (!card) return false;
    template_ = card->Ref();
    startPosition_ = card->Rect().LocalPosition();
    card->SetActive(false);
    return true;
}

engine::Node* PromptCards::Next(engine::Node* screenRoot) {
    if (!Init(screenRoot)) return nullptr;
    engine::Node* card = screenRoot->FirstChild();
    if (!card || card->ActiveSelf()) {
        card = screenRoot->AddChild(template_.Get()->Clone());
        card->SetName(std::string(kTemplatePath) + "_" + std::to_string(++copies_));
    }
    engine::TweenManager::Instance().KillTarget(card, false, true);
    card->Rect().SetLocalPosition(startPosition_);
    card->SetAsLastSibling();
    card->SetActive(true);
    return card;
}

void PromptCards::Finish(engine::Node* card) {
    if (!card) return;
    card->SetAsFirstSibling();
    card->SetActive(false);
}

engine::Text* PromptCards::TextOf(engine::Node* card) {
    return Find<engine::Text>(card, kTextPath);
}

}  // namespace lc
