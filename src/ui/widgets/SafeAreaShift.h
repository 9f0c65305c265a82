#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace lc {

// Keeps a control out of a tall phone's safe strips: when the screen's long side / short side
// is at least tallRate, the node sits `shift` design pixels from where its template puts it
// (negative y: down from the top strip; positive: up from the bottom one); a node stretched
// between its parent's top and bottom keeps its bottom edge and only its top edge moves. Each
// time it is shown it starts again from the template's place, so the shift never adds up.
class SafeAreaShift : public engine::Component {
  public:
    engine::Vec2 shift;
    float tallRate = 1.9f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void Apply();

  protected:
    void Awake() override;
    void OnEnable() override { Apply(); }

  private:
    engine::Vec2 placed_, placedSize_;  // the template's anchored position and size delta
};

}  // namespace lc
