#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace lc {

// Keeps the advert test screen's canvas right when the device turns: on a change between
// portrait and landscape the canvas's reference resolution swaps its width and height. Put back
// when the screen closes, so the rest of the game keeps its portrait canvas.
class AdDemo : public engine::Component {
  public:
    bool isVerticle = true;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void Swap();
    bool swapped_ = false;
};

}  // namespace lc
