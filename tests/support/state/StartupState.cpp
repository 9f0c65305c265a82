// The launch settings.
#include "GameStateGuard.h"
#include "startup/LaunchSettings.h"

namespace lc::test {
namespace {

// Forgets the instance if none existed at the snapshot; otherwise Replace puts the saved copy
// back.
const bool kLaunch = GameStateGuard::Register(GameStateGuard::Layer::Startup, "launch settings",
                                              [] { return KeepSettingsAsset<LaunchSettings>(); });

}  // namespace
}  // namespace lc::test
