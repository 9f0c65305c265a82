#pragma once

#include "engine/scene/Component.h"

namespace lc::engine {

// Fades and gates a whole subtree: alpha multiplies into every graphic below; interactable off
// disables the widgets below; blocksRaycasts off lets the pointer pass through the subtree.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    DrawPart DrawRole() const override { return DrawPart::Group; }
    // The widgets below are re-tinted when these change.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // Product of the alphas of the enabled groups on node and its ancestors.
    static float EffectiveAlpha(const Node* node);
    // False when an enabled group on node or above is not interactable.
    static bool IsInteractable(const Node* node);
    static bool BlocksRaycasts(const Node* node);

  protected:
    void OnEnable() override { RetintBelow(); }
    void OnDisable() override { RetintBelow(); }

  private:
    void RetintBelow();

    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace lc::engine
