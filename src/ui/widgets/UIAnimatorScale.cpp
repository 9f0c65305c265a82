#include "ui/widgets/UIAnimatorScale.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace lc {

void UIAnimatorScale::OnDestroy() {
    KillRunning();
}

void UIAnimatorScale::KillRunning() {
    if (showTween_) showTween_->Kill();
    if (closeTween_) closeTween_->Kill();
    showTween_.reset();
    closeTween_.reset();
}

void UIAnimatorScale::Show(float animatorTime, Callback onShowComplete) {
    engine::Node* target = rectTransform.Get();
    if (!target) return;
    KillRunning();
    target->Rect().SetLocalScale(localScale_Close);
    showTween_ = engine::Tweens::Scale(target, localScale_Open, animatorTime);
    showTween_->SetEase(ease).SetUnscaled(true).OnComplete(
        [this, cb = std::move(onShowComplete)]() mutable { NotifyShowComplete(std::move(cb)); });
}

void UIAnimatorScale::Close(float animatorTime, Callback onCloseComplete) {
    engine::Node* target = rectTransform.Get();
    if (!target) {
        NotifyCloseComplete(std::move(onCloseComplete));
        return;
    }
    KillRunning();
    closeTween_ = engine::Tweens::Scale(target, localScale_Close, animatorTime);
    closeTween_->SetEase(ease).SetUnscaled(true).OnComplete(
        [this, cb = std::move(onCloseComplete)]() mutable { NotifyCloseComplete(std::move(cb)); });
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::RegisterLazy<UIAnimatorScale>("UIAnimatorScale", [] {
    auto props = UIAnimatorBase::TemplateProperties();
    props["rectTransform"] = TemplateProps::Ref(&UIAnimatorScale::rectTransform);
    props["localScale_Open"] = TemplateProps::Vec(&UIAnimatorScale::localScale_Open);
    props["localScale_Close"] = TemplateProps::Vec(&UIAnimatorScale::localScale_Close);
    props["ease"] = TemplateProps::EaseOf(&UIAnimatorScale::ease);
    return props;
});
}

}  // namespace lc
