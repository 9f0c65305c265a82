#pragma once

namespace lc::engine {
class Scene;
}

namespace lc::app {

// The simulation part of one frame, after input and before drawing:
// main-thread queue, time, component updates, tweens, layout.
class GameLoop {
  public:
    explicit GameLoop(engine::Scene& scene) : scene_(scene) {}

    // `unscaledDt`: real seconds of this frame (fixed in headless runs).
    void Advance(double unscaledDt);
    // After drawing: frees what was destroyed during the frame.
    void EndFrame();

  private:
    engine::Scene& scene_;
};

}  // namespace lc::app
