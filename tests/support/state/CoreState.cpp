// The game core: settings, timers, the language, messages and the main-thread queue.
#include "GameStateGuard.h"
#include "core/GameSettings.h"
#include "core/LocalizationManager.h"
#include "core/MainThreadQueue.h"
#include "core/Messenger.h"
#include "core/XTimer.h"

namespace lc::test {
namespace {

using Layer = GameStateGuard::Layer;

const bool kSettings =
    GameStateGuard::Register(Layer::Core, "game settings", [] { return KeepSettingsAsset<GameSettings>(); });

// Singletons that own callbacks into the test's objects: made during the test, dropped after it.
template <class T>
GameStateGuard::Restore DropIfNew() {
    return [existed = T::HasInstance()] {
        if (!existed) T::ResetInstance();
    };
}

const bool kTimers = GameStateGuard::Register(Layer::Core, "timers", [] {
    return [existed = XTimer::HasInstance()] {
        if (existed) {
            XTimer::Instance().RemoveAll();
        } else {
            XTimer::ResetInstance();
        }
    };
});

const bool kLanguage =
    GameStateGuard::Register(Layer::Core, "language", [] { return DropIfNew<LocalizationManager>(); });

const bool kMessages = GameStateGuard::Register(
    Layer::Core, "messages", [] { return [saved = Messenger::Save()] { Messenger::Restore(*saved); }; });

const bool kMainThread = GameStateGuard::Register(Layer::Core, "main-thread queue", [] {
    return [] {
        if (MainThreadQueue::initialized()) MainThreadQueue::Current().DropPending();
    };
});

}  // namespace
}  // namespace lc::test
