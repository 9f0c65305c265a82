#include "ui/widgets/UIAnimatorBase.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"

namespace lc {

void UIAnimatorBase::OnEnable() {
    if (enableAutoPlay) Show(showAnimatorTime, nullptr);
}

void UIAnimatorBase::Show(Callback onShowComplete) {
    Show(showAnimatorTime, std::move(onShowComplete));
}

void UIAnimatorBase::Close(Callback onCloseComplete) {
    Close(closeAnimatorTime, std::move(onCloseComplete));
}

void UIAnimatorBase::Show(float, Callback) {}

void UIAnimatorBase::Close(float, Callback) {}

void UIAnimatorBase::NotifyShowComplete(Callback onShowComplete) {
    onShow_Complete.Invoke();
    if (onShowComplete) onShowComplete();
}

void UIAnimatorBase::NotifyCloseComplete(Callback onCloseComplete) {
    onClose_Complete.Invoke();
    if (onCloseComplete) onCloseComplete();
    if (isCloseEndSetActiveSelf) GetNode()->SetActive(false);
}

std::map<std::string, engine::TemplateRegistry::Reader> UIAnimatorBase::TemplateProperties() {
    return {{"showAnimatorTime", TemplateProps::Num(&UIAnimatorBase::showAnimatorTime)},
            {"closeAnimatorTime", TemplateProps::Num(&UIAnimatorBase::closeAnimatorTime)},
            {"enableAutoPlay", TemplateProps::Flag(&UIAnimatorBase::enableAutoPlay)},
            {"isCloseEndSetActiveSelf", TemplateProps::Flag(&UIAnimatorBase::isCloseEndSetActiveSelf)}};
}

namespace {
[[maybe_unused]] const bool registered =
    TemplateProps::RegisterLazy<UIAnimatorBase>("UIAnimatorBase", &UIAnimatorBase::TemplateProperties);
}

}  // namespace lc
