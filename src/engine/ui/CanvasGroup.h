#pragma once

#include "engine/scene/Component.h"

namespace lc::engine {

// Fades and gates a whole subtree: alpha multiplies into every graphic below; interactable off
// disables the widgets below; blocksRaycasts off lets the pointer pass through the subtree.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Product of the alphas of the enabled groups on node and its ancestors.
    static float EffectiveAlpha(const Node* node);
    // False when an enabled group on node or above is not interactable.
    static bool IsInteractable(const Node* node);
    static bool BlocksRaycasts(const Node* node);
};

}  // namespace lc::engine
