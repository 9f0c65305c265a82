#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "core/XTimer.h"
#include "core/scene/AssetManager.h"
#include "core/scene/UIFind.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace lc::test {

// A headless scene with the screen manager's canvas, stepped frame by frame like the game loop
// (update, tweens, layout, end of frame). Templates come from the build's asset folder unless a
// test points the cache at its own folder with UseTemplateFolder.
//   class MyTest : public lc::test::ScreenTestFixture {};
//   TEST_F(MyTest, X) { auto* p = ui().Open<UIPrompt>({"你好"}); Step(10); Click("UIPrompt/..."); }
class ScreenTestFixture : public ::testing::Test {
  protected:
    engine::Scene scene;
    engine::InputSystem input;
    std::vector<std::string> errors;  // log lines at error level during the test

    void SetUp() override {
        engine::TweenManager::Instance().KillAll();
        XTimer::Instance().RemoveAll();  // timers of an earlier test's screens are gone with them
        engine::GameTime::Reset();
        GameSettings::ResetInstance();
        GameSettings::Instance().PrefabPath = "ui";
        engine::ResourceCache::Instance().SetRoot(engine::Paths::ResourceRoot());
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        UIFind::ClearMisses();
        SetScreen(750, 1334);
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        XTimer::Instance().RemoveAll();
        engine::Log::SetSink({});
        engine::ResourceCache::Instance().SetRoot(engine::Paths::ResourceRoot());
        if (!tempDir_.empty()) std::filesystem::remove_all(tempDir_);
    }

    // The shipped tables in an in-memory store, with the real atlases for sprite checks.
    void LoadShippedData() {
        engine::PrefsStore::Instance().OpenInMemory();
        ConfigManager::ClearAll();
        ConfigLoadOptions options;
        options.configFolder = std::string(LC_SOURCE_DIR) + "/assets/config";
        options.leaveOverrideFolder = true;
        ConfigManager::InitLoadAllConfig(options);
        engine::AtlasSpriteCatalog::Install();
    }

    AssetManager& ui() { return AssetManager::Instance(); }
    engine::Canvas& canvas() { return *ui().GetCanvas(); }

    // Physical screen size in pixels (the scaler turns it into canvas units).
    void SetScreen(int w, int h) {
        canvas().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        input.SetCanvas(&canvas());
        engine::LayoutSystem::Run(*ui().CanvasNode());
    }

    // One frame of the game loop with a fixed step: time, update, tweens, pointer holds, layout,
    // end of frame. The main-thread queue is left to the test (Pump it where callbacks from
    // other threads, such as adverts, should arrive).
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            engine::GameTime::Advance(dt);
            scene.Update(static_cast<float>(engine::GameTime::DeltaTime()));
            engine::TweenManager::Instance().Advance(engine::GameTime::DeltaTime(),
                                                     engine::GameTime::UnscaledDeltaTime());
            input.Update(dt);
            engine::LayoutSystem::Run(*ui().CanvasNode());
            scene.EndFrame();
        }
    }
    void StepSeconds(double seconds, double dt = 1.0 / 60.0) {
        Step(static_cast<int>(std::lround(seconds / dt)), dt);
    }

    // The node at "Screen/path/below" (the screen by its class name, on any layer).
    engine::Node* At(const std::string& screenPath) const {
        size_t slash = screenPath.find('/');
        std::string screen = screenPath.substr(0, slash);
        UIBase* s = AssetManager::Instance().GetUI(screen);
        if (!s) return nullptr;
        return slash == std::string::npos ? s->GetNode() : s->GetNode()->Find(screenPath.substr(slash + 1));
    }
    // A real click through the raycast (a hidden or covered node cannot be clicked).
    bool Click(const std::string& screenPath) {
        engine::Node* n = At(screenPath);
        if (!n) {
            ADD_FAILURE() << "no node " << screenPath;
            return false;
        }
        std::string why;
        bool ok = input.Click(n, &why);
        if (!ok) ADD_FAILURE() << "cannot click " << screenPath << ": " << why;
        return ok;
    }

    // Templates from a temporary folder: <dir>/ui/<Name>.json.
    void UseTemplateFolder() {
        tempDir_ =
            std::filesystem::temp_directory_path() /
            ("lc_screens_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(tempDir_ / "ui");
        engine::ResourceCache::Instance().SetRoot(tempDir_);
    }
    void WriteTemplate(const std::string& name, const std::string& json) {
        std::ofstream(tempDir_ / "ui" / (name + ".json")) << json;
        engine::ResourceCache::Instance().Clear();
    }

  private:
    std::filesystem::path tempDir_;
};

}  // namespace lc::test
