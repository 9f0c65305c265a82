#pragma once

#include <memory>

#include "engine/scene/BoundFields.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/UIAnimatorBase.h"

namespace lc {

// Scales its rectangle from localScale_Close to localScale_Open when shown and back when
// closed (real time, so game speed leaves panels alone).
class UIAnimatorScale : public UIAnimatorBase {
  public:
    engine::NodeRef rectTransform;
    engine::Vec2 localScale_Open{1, 1};
    engine::Vec2 localScale_Close{0, 0};
    engine::Ease ease = engine::Ease::OutQuad;

    UIAnimatorScale() = default;
    // A copy takes the template settings over, never the running state.
    std::unique_ptr<engine::Component> Clone() const override { return engine::BoundFields::Clone(*this); }

    using UIAnimatorBase::Close;
    using UIAnimatorBase::Show;
    void Show(float animatorTime, Callback onShowComplete) override;
    void Close(float animatorTime, Callback onCloseComplete) override;

  protected:
    void OnDestroy() override;

  private:
    void KillRunning();
    engine::Tween::Ptr showTween_;
    engine::Tween::Ptr closeTween_;
};

}  // namespace lc
