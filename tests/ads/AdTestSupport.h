#pragma once

#include <gtest/gtest.h>
#include <cmath>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AdService.h"
#include "ads/AdSettings.h"
#include "ads/LocalAdNetwork.h"
#include "core/MainThreadQueue.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"

namespace lc::test {

// A network that answers only when the test says so, from a thread of its own.
class ScriptedAdNetwork : public AdNetwork {
  public:
    struct Call {
        AdRequest request;
        std::shared_ptr<AdNetworkListener> listener;
    };
    std::vector<Call> loads, shows;

    void Load(const AdRequest& r, std::shared_ptr<AdNetworkListener> l) override { loads.push_back({r, l}); }
    void Show(const AdRequest& r, std::shared_ptr<AdNetworkListener> l) override { shows.push_back({r, l}); }

    // Delivers one event to the listener of the last load (or show) on another thread.
    static void Send(const Call& call, AdNetworkEventType type, int code = 0, std::string message = {}) {
        AdNetworkEvent e;
        e.type = type;
        e.code = code;
        e.message = std::move(message);
        SendEvent(call, e);
    }
    static void SendEvent(const Call& call, const AdNetworkEvent& e) {
        std::thread([&call, e] { call.listener->OnNetworkEvent(e); }).join();
    }
};

// Captures log lines (the network thread logs too) and drives the main-thread queue.
class AdTestBase : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameTime::Reset();
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) {
            std::lock_guard lock(logMutex_);
            lines_.push_back(line);
        });
        AdSettings::ResetInstance();
        Drain();
    }
    void TearDown() override {
        AdNetwork::SetCurrent(nullptr);
        LocalAdNetwork::Instance().SetPresenter(nullptr);
        Drain();
        AdSettings::ResetInstance();
        engine::Log::SetSink({});
    }

    // Frames of the game loop as far as adverts care: queue, then time.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            MainThreadQueue::Current().Update();
            LocalAdNetwork::Instance().WaitIdle();
            engine::GameTime::Advance(dt);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }
    static void Drain() {
        LocalAdNetwork::Instance().WaitIdle();
        MainThreadQueue::Current().Update();
        LocalAdNetwork::Instance().WaitIdle();
        MainThreadQueue::Current().Update();
    }

    std::vector<std::string> Lines() {
        std::lock_guard lock(logMutex_);
        return lines_;
    }
    bool Logged(const std::string& text) {
        for (const auto& l : Lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    void ClearLines() {
        std::lock_guard lock(logMutex_);
        lines_.clear();
    }

  private:
    std::mutex logMutex_;
    std::vector<std::string> lines_;
};

}  // namespace lc::test
