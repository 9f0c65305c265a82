#include "ui/widgets/UIButton.h"

#include "core/GameSettings.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace lc {

UIButton::UIButton(const UIButton& other)
    : engine::Button(other),
      m_ClickSoundType(other.m_ClickSoundType),
      m_ClickSound(other.m_ClickSound),
      m_Scaler(other.m_Scaler) {}

void UIButton::Awake() {
    engine::Node* node = GetNode();
    startScale_ = node->Rect().LocalScale();
    targetScale_ = startScale_ * 1.1f;
    pop_ = engine::Tweens::NewSequence();
    pop_->Append(engine::Tweens::Scale(node, targetScale_, 0.1f))
        .Append(engine::Tweens::Scale(node, startScale_, 0.1f));
    pop_->SetTarget(node).SetAutoKill(false).SetUnscaled(true);
    pop_->Pause();
}

void UIButton::OnDestroy() {
    if (pop_) pop_->Kill();
    pop_.reset();
}

void UIButton::OnPointerClick(engine::PointerEvent& e) {
    if (!GameSettings::Instance().AllowPlayerClick) return;
    if (m_Scaler && pop_) {
        GetNode()->Rect().SetLocalScale(startScale_);
        pop_->Restart();
    }
    PlayClickSound();
    engine::Button::OnPointerClick(e);
}

void UIButton::Press() {
    engine::PointerEvent e;
    e.hit = GetNode();
    OnPointerClick(e);
}

void UIButton::PlayClickSound() const {
    if (m_ClickSoundType == ButtonSoundType::GameSettingDefault) {
        SoundManager::Instance().PlaySound(GameSettings::Instance().DefaultButtonSound);
    } else if (!m_ClickSound.empty()) {
        SoundManager::Instance().PlaySound(m_ClickSound);
    }
}

std::map<std::string, engine::TemplateRegistry::Reader> UIButton::TemplateProperties() {
    return TemplateProps::Merge(TemplateProps::Inherit("Button"),
                                {{"m_ClickSoundType", TemplateProps::Pick(&UIButton::m_ClickSoundType,
                                                                          {"GameSettingDefault", "Custom"})},
                                 {"m_ClickSound", TemplateProps::Str(&UIButton::m_ClickSound)},
                                 {"m_Scaler", TemplateProps::Flag(&UIButton::m_Scaler)}});
}

namespace {
[[maybe_unused]] const bool registered =
    TemplateProps::RegisterLazy<UIButton>("UIButton", &UIButton::TemplateProperties);
}

}  // namespace lc
