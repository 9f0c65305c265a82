#pragma once

#include <string>

namespace lc::engine {
class Scene;
}

namespace lc {

class Launch;

// Builds the first scene: the launch object (launch component, compliance client and its
// connector), the sign-in widgets over the screens, the advert overlay and the sign-in popup.
class LaunchScene {
  public:
    static constexpr const char* kWidgetsTemplate = "SignInWidgets";

    // The launch component, not yet run (its Start runs it, or call Run yourself).
    static Launch* Build(engine::Scene& scene, bool isJumpPlayerIdV);

  private:
    static void BuildSignInWidgets(Launch& launch);
};

}  // namespace lc
