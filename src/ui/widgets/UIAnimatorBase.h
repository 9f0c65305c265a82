#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/res/TemplateRegistry.h"
#include "engine/scene/BoundFields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Event.h"

namespace lc {

// Show and close animation of a panel. Plays the show animation each time the object is shown
// (enableAutoPlay); the base class animates nothing, subclasses override the timed Show/Close.
class UIAnimatorBase : public engine::Component {
  public:
    using Callback = std::function<void()>;

    float showAnimatorTime = 0.5f;
    float closeAnimatorTime = 0.5f;
    bool enableAutoPlay = true;
    engine::Event<> onShow_Complete;
    engine::Event<> onClose_Complete;
    bool isCloseEndSetActiveSelf = true;

    UIAnimatorBase() = default;
    // A copy takes the template settings over, never the running state nor the listeners (they
    // belong to the original's owner).
    std::unique_ptr<engine::Component> Clone() const override { return engine::BoundFields::Clone(*this); }

    virtual void Show(Callback onShowComplete);
    virtual void Close(Callback onCloseComplete);
    virtual void Show(float animatorTime, Callback onShowComplete);
    virtual void NotifyShowComplete(Callback onShowComplete);
    virtual void Close(float animatorTime, Callback onCloseComplete);
    virtual void NotifyCloseComplete(Callback onCloseComplete);

    // What a template may set on an animator.
    static std::map<std::string, engine::TemplateRegistry::Reader> TemplateProperties();

  protected:
    void OnEnable() override;
};

}  // namespace lc
