#pragma once

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "../ScreenTestFixture.h"
#include "ads/AdService.h"
#include "ads/AdSettings.h"
#include "ads/LocalAdNetwork.h"
#include "compliance/SignInService.h"
#include "config/ConfigManager.h"
#include "core/MainThreadQueue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "profile/PlayerData.h"
#include "startup/Launch.h"
#include "startup/LaunchScene.h"

namespace lc::test {

// The screen fixture with what the launch needs: an empty in-memory store, the shipped
// configuration, a signed-in account, no advert units, and every log line kept (the advert
// thread logs too).
class LobbyFixture : public ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            std::lock_guard lock(linesMutex_);
            lines_.push_back(line);
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        engine::PrefsStore::Instance().OpenInMemory();
        engine::Application::ClearQuit();
        SignInService::Instance().Configure("account");
        // No splash unless a test asks for one: it would cover the screens under test.
        AdSettings::Replace(AdSettings());
        AdService::ResetInstance();
        Pump();
    }
    void TearDown() override {
        Pump();
        LocalAdNetwork::Instance().SetPresenter(nullptr);
        SignInService::Instance().Configure("account");
        SignInService::Instance().SetStatusWidget({});
        SignInService::Instance().SetPopup({});
        engine::Application::ClearQuit();
        engine::Application::SetUrlOpener({});
        AdService::ResetInstance();
        AdSettings::ResetInstance();
        engine::PrefsStore::Instance().Close();
        ScreenTestFixture::TearDown();
    }

    // Frames of the real loop: the main-thread queue (and the advert thread) included.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Pump();
            Step(1);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }
    static void Pump() {
        LocalAdNetwork::Instance().WaitIdle();
        MainThreadQueue::Current().Update();
    }

    // The launch as the game builds it; runs it and fails the test when it cannot run.
    Launch* StartGame(bool isJumpPlayerIdV = false) {
        Launch* launch = LaunchScene::Build(scene, isJumpPlayerIdV);
        std::string error;
        EXPECT_TRUE(launch->Run(&error)) << error;
        Step(1);
        return launch;
    }

    // A screen, or a plain object on a layer (the sign-in widgets), then the path below it.
    engine::Node* Locate(const std::string& screenPath) const {
        if (engine::Node* n = At(screenPath)) return n;
        const size_t slash = screenPath.find('/');
        const std::string first = screenPath.substr(0, slash);
        for (UILayer layer : kAllUILayers) {
            engine::Node* container = AssetManager::Instance().LayerNode(layer);
            engine::Node* top = container ? container->Find(first) : nullptr;
            if (!top) continue;
            return slash == std::string::npos ? top : top->Find(screenPath.substr(slash + 1));
        }
        return nullptr;
    }
    bool ClickAt(const std::string& screenPath) {
        engine::Node* n = Locate(screenPath);
        std::string why = "no node";
        const bool ok = n && input.Click(n, &why);
        if (!ok) ADD_FAILURE() << "cannot click " << screenPath << ": " << why;
        return ok;
    }
    bool Shown(const std::string& screenPath) const {
        engine::Node* n = Locate(screenPath);
        return n && n->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& screenPath) const {
        engine::Node* n = Locate(screenPath);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + screenPath + ">";
    }
    // Every visible text below a screen, joined (prompt cards are copies at run time).
    std::string VisibleTexts(const std::string& screen) const {
        std::string all;
        if (engine::Node* root = At(screen)) Collect(root, all);
        return all;
    }
    int Count(const std::string& text) {
        std::lock_guard lock(linesMutex_);
        int n = 0;
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

  private:
    static void Collect(engine::Node* n, std::string& out) {
        if (!n->ActiveInHierarchy()) return;
        if (auto* t = n->GetComponent<engine::Text>()) out += t->text + "|";
        for (size_t i = 0; i < n->ChildCount(); ++i) Collect(n->Child(i), out);
    }
    std::mutex linesMutex_;
    std::vector<std::string> lines_;
};

}  // namespace lc::test
