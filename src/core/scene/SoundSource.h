#pragma once

#include <memory>

#include "engine/audio/OneShotPlayer.h"
#include "engine/scene/Component.h"

namespace lc {

// The player of one effect on its own scene object (under SoundManager's "Sounds").
class SoundSource : public engine::Component {
  public:
    engine::OneShotPlayer player;

  protected:
    void OnDestroy() override { player.Stop(); }
};

}  // namespace lc
