#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// Sizes a list's box so its scroll view shows whole rows: as many rows (with whatever hangs
// below a row, such as an icon) as fit in the room the template gives the box, and nothing of
// the next one. The box stays centred in that room; the rest of the list scrolls.
class WholeRowsBox : public engine::Component {
  public:
    engine::NodeRef scrollView;  // the node with the ScrollView, inside this box

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    // The height the box gets for the rows as they are laid out now.
    float FittedHeight() const;

  protected:
    void Update(float dt) override;

  private:
    float room_ = 0;  // the template's height: the most the box may take
    float top_ = 0;   // the template's anchored position
};

}  // namespace lc
