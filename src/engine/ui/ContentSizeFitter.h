#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutCache.h"

namespace lc::engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its node to what the layout group or the text on the same node prefers.
class ContentSizeFitter : public Component {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter() { SetLaysOut(); }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void Fit();
    // Fits unless nothing it reads or writes changed since the last time; true when it ran.
    bool FitIfChanged();
    void LayoutInputsChanged() override;
    void ParentResized() override { LayoutInputsChanged(); }
    bool LayoutDirty() const { return cache_.Dirty(); }

  private:
    // False when the layout group it follows does not describe its settings.
    bool AppendKey(LayoutKey& key) const;

    LayoutCache cache_;
};

}  // namespace lc::engine
