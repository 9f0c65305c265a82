#include "app/GameSession.h"

#include "app/CommonOptions.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>

#include "app/FirstScreen.h"
#include "app/GameLoop.h"
#include "app/SceneScriptTarget.h"
#include "app/ScreenPaths.h"
#include "app/ScriptRunner.h"
#include "compliance/SignInService.h"
#include "core/GameSettings.h"
#include "core/MainThreadQueue.h"
#include "core/Messenger.h"
#include "core/scene/AssetManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RandomService.h"
#include "engine/platform/WorkerPool.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/StoreBackup.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/FontCache.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/ImGuiLayer.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/LayoutSystem.h"
#include "profile/BackupService.h"
#include "ui/lobby/SaveFailureNotice.h"

namespace lc::app {

namespace {

constexpr int kDefaultWidth = 750, kDefaultHeight = 1334;  // headless picture: the design resolution
constexpr double kMaxFrameSeconds = 0.1;                   // a stalled window never jumps the game ahead
// A still screen is looked at again this often (sooner on input), so a screen that only changes
// through timers, countdowns or arriving callbacks is redrawn at most this late.
constexpr double kStillFrameSeconds = 0.05;
// For this long after the last change frames keep their pace: a slow motion may just not have
// reached the next pixel, and it must not stutter.
constexpr double kStillPaceSeconds = 0.25;
constexpr double kFrameSeconds = 1.0 / 60.0;

// The font setting names the regular face; the bold one sits beside it.
void ApplyFontSetting() {
    const std::string& setting = GameSettings::Instance().DefaultFont;
    if (setting.empty()) return;
    std::filesystem::path regular = engine::Paths::ResourceRoot() / setting;
    std::string boldName = regular.filename().string();
    if (size_t at = boldName.find("Regular"); at != std::string::npos) boldName.replace(at, 7, "Bold");
    std::filesystem::path bold = regular.parent_path() / boldName;
    engine::FontCache::Instance().SetFontFiles(regular, std::filesystem::exists(bold) ? bold : regular,
                                               GameSettings::Instance().DefaultFontFace);
}

// Held for the life of the process: a second game on the same folder would overwrite this
// one's progress with its own at its next save.
bool LockDataFolder(std::string* error) {
    const std::filesystem::path folder = engine::Paths::DataFolder();
    std::string detail;
    switch (engine::DataFolderLock::Instance().Acquire(folder, &detail)) {
        case engine::DataFolderLock::Result::Acquired:
            return true;
        case engine::DataFolderLock::Result::HeldElsewhere:
            if (detail == engine::DataFolderLock::kOtherTab) {
                *error =
                    "Layer Crawl is already open in another tab of this browser; play there, or close "
                    "it and reload this page";
                return false;
            }
            *error = "the data folder " + folder.string() + " is in use by another running game (" + detail +
                     "); close it first, or start this one with another --data-dir";
            return false;
        case engine::DataFolderLock::Result::Unavailable:
            // Without the lock nothing keeps a second game off the same progress.
            *error = "the data folder " + folder.string() + " cannot be locked for this game (" + detail +
                     "); start it with another --data-dir";
            return false;
    }
    return false;
}

// What became of the progress when a run's saves failed. After a failing sync nobody knows:
// the changes may have reached the file (they then read back after a restart) or not.
std::string EndOfRunText(bool stored, engine::PrefsStore::WriteCause cause) {
    if (stored) return "everything was stored by the end";
    if (cause == engine::PrefsStore::WriteCause::Unconfirmed)
        return "the disk did not confirm the last changes, so they may or may not be kept";
    return "the last changes are lost";
}

}  // namespace

GameSession::GameSession(const CommandLine& cl) : cl_(cl) {}

bool GameSession::OpenDeveloperScene(const std::string& scene, std::string* error) {
    if (!GameSettings::Instance().IsDebug()) {
        *error = "--scene " + scene + " needs the Debug mode (\"Mode\" in the settings)";
        return false;
    }
    // Over the sign-in gate: its status line would cover the screen's top bar.
    if (SignInService::Instance().HasStatusWidget()) SignInService::Instance().HideStatusWidget();
    AssetManager::Instance().Open("UIAdTest");
    return true;
}

GameSession::~GameSession() {
    if (window_) engine::SdlClipboard::Uninstall();
    script_.reset();
    scriptTarget_.reset();
    pump_.reset();
    input_.reset();
    loop_.reset();
    scene_.reset();
    windowGui_.reset();
    offscreenGui_.reset();
    windowRenderer_.reset();
    offscreenRenderer_.reset();
    offscreen_.reset();
    window_.reset();
    engine::AudioSystem::Instance().Shutdown();
    engine::FontCache::Instance().Clear();
    TTF_Quit();
    SDL_Quit();
}

bool GameSession::Setup(std::string* error) {
    if (cl_.headless) {
        // Without these SDL picks an offscreen GL driver and ALSA (design notes).
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (!ApplyCommonOptions(cl_, error)) return false;
    engine::Application::ClearQuit();
    ApplyFontSetting();
    if (!engine::FontCache::Instance().Available())
        LC_LOG_ERROR(General, "texts cannot be shown: " + engine::FontCache::Instance().Error());
    engine::SdlTextMeasurer::Install();
    engine::AtlasSpriteCatalog::Install();
    if (cl_.headless) {
        // Headless runs keep music time on the fixed game clock, so scripted runs repeat exactly.
        engine::AudioSystem::Instance().UseNullBackend();
        LC_LOG_INFO(General, "audio: headless run, sound is off");
    } else {
        engine::AudioSystem::Instance().Backend();  // picks the device or silence, with a log line
    }
    MainThreadQueue::Initialize();
    SignInService::Instance().Configure(cl_.signin);
    if (!LockDataFolder(error)) return false;
    if (!OpenStore(error)) return false;
    SaveFailureNotice::Install();
    if (!OpenSurface(error)) return false;
    scene_ = std::make_unique<engine::Scene>();
    loop_ = std::make_unique<GameLoop>(*scene_);
    input_ = std::make_unique<engine::InputSystem>();
    if (std::string why = OpenFirstScreen(*scene_); !why.empty()) {
        *error = why;
        return false;
    }
    SaveFailureNotice::ShowIfUnwritable();
    SaveFailureNotice::ShowIfUnreadable();
    if (restoredAtStart_)
        SaveFailureNotice::ShowRestoredFromBackup(restoredAtStart_->cause, restoredAtStart_->keptAs,
                                                  restoredAtStart_->when);
    if (!cl_.scene.empty() && !OpenDeveloperScene(cl_.scene, error)) return false;
    if (!cl_.scriptFile.empty()) {
        scriptTarget_ = std::make_unique<SceneScriptTarget>(
            *scene_, *input_, [this](const std::string& f) { return Screenshot(f); });
        script_ = std::make_unique<ScriptRunner>(Script::Load(cl_.scriptFile), *scriptTarget_);
    }
    return true;
}

// A store that does not open is left as it is, unless a backup that loads cleanly exists: then
// the damaged file is kept beside it under another name and the backup takes its place.
bool GameSession::OpenStore(std::string* error) {
    const std::filesystem::path folder = engine::Paths::DataFolder();
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    engine::StoreBackup::RemoveLeftovers(folder);
    engine::StoreBackup::RemoveLeftovers(BackupService::Folder());
    std::string cause;
    if (store.Open(folder, &cause)) return true;
    const std::optional<BackupInfo> backup = BackupService::NewestClean();
    std::string why, keptAs;
    if (backup && BackupService::RestoreOverDamaged(backup->name, &why, &keptAs) &&
        store.Open(folder, &why)) {
        LC_LOG_WARNING(General,
                       "the store did not open (" + cause + "); restored from backup " + backup->name);
        restoredAtStart_ = RestoredAtStart{cause, keptAs, backup->when};
        return true;
    }
    *error =
        "the saved data in " + folder.string() + " cannot be used: " + cause +
        (backup ? "" : " (and there is no backup in " + BackupService::Folder().string() + " that loads)");
    return false;
}

bool GameSession::OpenSurface(std::string* error) {
    if (cl_.headless) return true;  // the picture is made when a screenshot asks for it
    engine::WindowOptions options;
    if (cl_.screenWidth) {
        options.width = *cl_.screenWidth;
        options.height = *cl_.screenHeight;
    }
    window_ = engine::GameWindow::Open(options, error);
    if (!window_) return false;
    engine::SdlClipboard::Install();
    windowRenderer_ = std::make_unique<engine::SceneRenderer>(window_->Renderer());
    windowGui_ = std::make_unique<engine::ImGuiLayer>(window_->Window(), window_->Renderer(),
                                                      engine::FontCache::Instance().FontFile(false),
                                                      engine::FontCache::Instance().FaceIndex());
    pump_ = std::make_unique<engine::EventPump>(*window_);
    pump_->SetFilter([this](const SDL_Event& e) { return windowGui_->ProcessEvent(e); });
    return true;
}

engine::RenderSurface& GameSession::ShotSurface() {
    if (window_) return *window_;
    if (!offscreen_) {
        std::string error;
        offscreen_ = engine::OffscreenSurface::Create(cl_.screenWidth.value_or(kDefaultWidth),
                                                      cl_.screenHeight.value_or(kDefaultHeight), &error);
        if (!offscreen_) LC_LOG_ERROR(General, error);
    }
    return *offscreen_;
}

engine::SceneRenderer& GameSession::RendererFor(engine::RenderSurface& surface) {
    if (&surface == window_.get()) return *windowRenderer_;
    if (!offscreenRenderer_) offscreenRenderer_ = std::make_unique<engine::SceneRenderer>(surface.Renderer());
    return *offscreenRenderer_;
}

std::string GameSession::Screenshot(const std::string& file) {
    engine::RenderSurface& surface = ShotSurface();
    if (!surface.Renderer()) return "no surface to draw on";
    engine::Canvas* canvas = ScreenPaths::FindCanvas(*scene_);
    if (!canvas) return "nothing to draw: no canvas in the scene";
    if (engine::SceneRenderer::FitCanvas(*canvas, surface.PixelWidth(), surface.PixelHeight()))
        engine::LayoutSystem::Run(*canvas->GetNode());
    RendererFor(surface).DrawFrame(*canvas, surface);
    DrawDeveloperWindows(surface, true);
    return surface.SavePng(file);
}

void GameSession::DrawDeveloperWindows(engine::RenderSurface& surface, bool forPicture) {
    if (!engine::ImmediateGui::Any()) return;
    const float dt = static_cast<float>(lastDt_);
    if (&surface == window_.get()) {
        windowGui_->Frame(surface.PixelWidth(), surface.PixelHeight(), dt);
        return;
    }
    if (!offscreenGui_)
        offscreenGui_ = std::make_unique<engine::ImGuiLayer>(nullptr, surface.Renderer(),
                                                             engine::FontCache::Instance().FontFile(false),
                                                             engine::FontCache::Instance().FaceIndex());
    // A new window is only measured on its first frame; the second one draws it.
    if (forPicture) offscreenGui_->Frame(surface.PixelWidth(), surface.PixelHeight(), dt, false);
    offscreenGui_->Frame(surface.PixelWidth(), surface.PixelHeight(), dt);
}

bool GameSession::DrawWindow() {
    engine::Canvas* canvas = ScreenPaths::FindCanvas(*scene_);
    if (canvas) {
        // Developer windows draw themselves every frame; otherwise an unchanged picture stays.
        if (engine::ImmediateGui::Any())
            windowRenderer_->DrawFrame(*canvas, *window_);
        else if (!windowRenderer_->DrawFrameIfChanged(*canvas, *window_))
            return false;
        DrawDeveloperWindows(*window_, false);
    } else {
        window_->Clear(0x14, 0x1A, 0x2E);
    }
    window_->Present();
    return true;
}

bool GameSession::Frame(double dt) {
    lastDt_ = dt;
    // 1. Input: the window's events, then the script's.
    engine::Canvas* canvas = ScreenPaths::FindCanvas(*scene_);
    input_->SetCanvas(canvas);
    if (canvas) {  // the screen size the frame is laid out for
        if (window_)
            engine::SceneRenderer::FitCanvas(*canvas, window_->PixelWidth(), window_->PixelHeight());
        else
            engine::SceneRenderer::FitCanvas(*canvas, cl_.screenWidth.value_or(kDefaultWidth),
                                             cl_.screenHeight.value_or(kDefaultHeight));
    }
    if (pump_ && !pump_->Pump(*input_, canvas, windowRenderer_->LastViewport()))
        engine::Application::RequestQuit();
    if (pump_ && pump_->TakePictureLost()) windowRenderer_->Invalidate();
    if (script_) {
        ScriptRunner::State s = script_->Step(dt);
        if (s == ScriptRunner::State::Failed) {
            std::cerr << "layercrawl: script failed: " << script_->Failure() << "\n";
            LC_LOG_ERROR(General, "script failed: " + script_->Failure());
            exitCode_ = 1;
            return false;
        }
        if (s == ScriptRunner::State::Finished) engine::Application::RequestQuit();
    }
    input_->Update(dt);
    // Headless runs repeat exactly: what background threads were given has reported before the
    // queue runs, rather than a number of frames later that depends on the machine's load.
    if (cl_.headless) engine::WorkerPool::WaitAllIdle();
    // Without threads (the browser) what was handed to the workers runs here, a frame later.
    engine::WorkerPool::RunAllPosted();
    // 2-5. Queue, time, updates, tweens, layout.
    loop_->Advance(dt);
    // 6. Draw (window only).
    const bool still = window_ && !DrawWindow();
    stillSeconds_ = still ? stillSeconds_ + dt : 0.0;
    stillFrame_ = still;
    loop_->EndFrame();
    return !engine::Application::QuitRequested();
}

// Nothing waits for vsync after a still frame or on a software window. A still screen sleeps
// until input or its next look, which comes at the frame rate while tweens run (they may move
// something into view) or when it changed a moment ago; a drawn frame just keeps the pace.
void GameSession::PaceWindowFrame(std::uint64_t frameStart) {
    if (!stillFrame_ && window_->Accelerated()) return;
    const double spent =
        double(SDL_GetPerformanceCounter() - frameStart) / double(SDL_GetPerformanceFrequency());
    if (!stillFrame_) {
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        return;
    }
    const bool moving = engine::TweenManager::Instance().ActiveCount() > 0;
    const bool recent = stillSeconds_ < kStillPaceSeconds;
    engine::EventPump::WaitForEvent((moving || recent ? kFrameSeconds : kStillFrameSeconds) - spent);
}

bool GameSession::Begin() {
    if (cl_.headless && !cl_.frames && cl_.scriptFile.empty()) {
        std::cerr << "layercrawl: --headless needs --frames N or --script FILE\n";
        exitCode_ = 2;
        return false;
    }
    if (!Setup(&startError_)) {
        std::cerr << "layercrawl: " << startError_ << "\n";
        LC_LOG_ERROR(General, startError_);
#if !defined(__EMSCRIPTEN__)  // the page shows it in its own message line
        if (!cl_.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Layer Crawl", startError_.c_str(), nullptr);
#endif
        // A start that stopped stores nothing of what it began.
        engine::PrefsStore::Instance().DiscardPendingChanges();
        if (engine::PrefsStore::Instance().IsOpen()) engine::PrefsStore::Instance().Close();
        exitCode_ = 1;
        return false;
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool GameSession::Step() {
    double dt = cl_.dt;
    if (window_ && !cl_.headless) {
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = std::min(kMaxFrameSeconds, double(now - lastCounter_) / double(SDL_GetPerformanceFrequency()));
        lastCounter_ = now;
    }
    return Frame(dt);
}

int GameSession::End() {
    if (script_ && script_->GetState() == ScriptRunner::State::Running) {
        // Its remaining checks never ran: that is not a pass.
        std::cerr << "layercrawl: the run ended after --frames " << *cl_.frames
                  << " before the script finished\n";
        exitCode_ = 1;
    }
    if (!cl_.screenshotFile.empty()) {
        std::string why = Screenshot(cl_.screenshotFile);
        if (!why.empty()) {
            std::cerr << "layercrawl: screenshot: " << why << "\n";
            if (exitCode_ == 0) exitCode_ = 1;
        }
    }
    if (!CloseStore() && exitCode_ == 0) exitCode_ = kExitNotSaved;
    Messenger::Cleanup();
    return exitCode_;
}

int GameSession::Run() {
    if (!Begin()) return exitCode_;
    for (int frame = 0; !cl_.frames || frame < *cl_.frames; ++frame) {
        if (!Step()) break;
        if (window_ && !cl_.headless) PaceWindowFrame(lastCounter_);
    }
    return End();
}

bool GameSession::CloseStore() {
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    if (!store.IsOpen()) return true;
    store.SetWriteFailureListener(nullptr);
    const bool stored = store.Flush();
    const bool failed = store.HadWriteFailure();
    // The last failure's cause; after a later success the problem is gone, so keep the first.
    const engine::PrefsStore::WriteProblem problem = store.GetWriteProblem();
    store.Close();
    if (stored && !failed) return true;
    // A run that could not save must not look like a pass to whoever started it.
    std::cerr << "layercrawl: saving failed during this run in " << engine::Paths::DataFolder().string();
    if (problem) std::cerr << " (" << problem.detail << ")";
    std::cerr << "; " << EndOfRunText(stored, problem.cause) << "\n";
    return false;
}

int RunGame(const CommandLine& cl) {
    GameSession session(cl);
    return session.Run();
}

}  // namespace lc::app
