// Process-wide state of the platform layer: time, clock, random draws, log, paths, quit and
// the data-folder lock.
#include <utility>
#include <vector>

#include "GameStateGuard.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"
#include "engine/platform/UserFiles.h"
#include "engine/platform/WorkerPool.h"

namespace lc::test {
namespace {

using engine::Application;
using engine::Clock;
using engine::GameTime;
using engine::Log;
using engine::Paths;
using engine::RandomService;
using Layer = GameStateGuard::Layer;

// Background work of a test reports before anything is put back (it may log or post), so
// this part sorts with the highest layer, whose restores run first.
const bool kWorkers = GameStateGuard::Register(Layer::App, "worker pools",
                                               [] { return [] { engine::WorkerPool::WaitAllIdle(); }; });

// Frame time only moves forward; a restore starts it again at 0 with the scale and pause kept.
const bool kGameTime = GameStateGuard::Register(Layer::Platform, "game time", [] {
    return [scale = GameTime::TimeScale(), paused = GameTime::Paused()] {
        GameTime::Reset();
        GameTime::SetTimeScale(scale);
        GameTime::SetPaused(paused);
    };
});

const bool kClock = GameStateGuard::Register(Layer::Platform, "clock", [] {
    std::optional<std::chrono::system_clock::time_point> fixed;
    if (Clock::Instance().IsFixed()) fixed = Clock::Instance().Now();
    return [fixed] {
        if (fixed) {
            Clock::Instance().SetFixed(*fixed);
        } else {
            Clock::Instance().ClearFixed();
        }
    };
});

const bool kRandom = GameStateGuard::Register(Layer::Platform, "random service", [] {
    return [saved = RandomService::Instance()] {
        RandomService::SetThreadInstance(nullptr);
        RandomService::Instance() = saved;
    };
});

const bool kLog = GameStateGuard::Register(Layer::Platform, "log sink and levels", [] {
    using engine::LogDomain;
    std::vector<std::pair<LogDomain, engine::LogLevel>> levels;
    for (LogDomain d : {LogDomain::General, LogDomain::Battle, LogDomain::Config, LogDomain::Save,
                        LogDomain::Ads, LogDomain::Ui, LogDomain::Audio, LogDomain::Compliance})
        levels.emplace_back(d, Log::Level(d));
    return [sink = Log::CurrentSink(), levels] {
        Log::SetSink(sink);
        for (const auto& [domain, level] : levels) Log::SetLevel(domain, level);
    };
});

const bool kClipboard = GameStateGuard::Register(Layer::Platform, "clipboard", [] {
    return [saved = engine::Clipboard::Current()] { engine::Clipboard::Restore(saved); };
});

const bool kUserFiles = GameStateGuard::Register(Layer::Platform, "player's file backend", [] {
    return [saved = engine::UserFiles::Current()] { engine::UserFiles::Restore(saved); };
});

const bool kPaths = GameStateGuard::Register(Layer::Platform, "paths", [] {
    return [root = Paths::ResourceRoot(), data = Paths::DataFolderSetting()] {
        Paths::SetResourceRoot(root);
        Paths::SetDataFolder(data);
    };
});

const bool kApplication = GameStateGuard::Register(Layer::Platform, "quit and url opener", [] {
    return [quit = Application::QuitRequested(), opener = Application::CurrentUrlOpener()] {
        if (quit) {
            Application::RequestQuit();
        } else {
            Application::ClearQuit();
        }
        Application::SetUrlOpener(opener);
    };
});

// A test that took the folder lock gives it back; one held before the test stays held.
const bool kLock = GameStateGuard::Register(Layer::Platform, "data folder lock", [] {
    return [held = engine::DataFolderLock::Instance().Held()] {
        if (!held) engine::DataFolderLock::Instance().Release();
    };
});

}  // namespace
}  // namespace lc::test
