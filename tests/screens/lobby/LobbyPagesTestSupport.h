#pragma once

#include <chrono>
#include <string>

#include "../battle/ChoiceTestWorld.h"
#include "LobbyTestSupport.h"
#include "core/TimeSpanHelp.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RandomService.h"

namespace lc::test {

// The lobby of a new player on a fixed clock (local noon) and seed, with the local advert
// network whose viewer the test plays.
class LobbyPagesFixture : public LobbyFixture {
  protected:
    ChoiceAdPresenter presenter;

    void SetUp() override {
        LobbyFixture::SetUp();
        engine::Clock::Instance().SetFixed(Noon());
        AdSettings s;
        s.m_Android_Reward_Units = {"r1"};
        s.m_iOS_Reward_Units = {"r1"};
        s.m_TestLoadSeconds = 0.1f;
        AdSettings::Replace(s);
        AdService::ResetInstance();
        StartGame(true);
        LocalAdNetwork::Instance().SetPresenter(&presenter);  // after the launch, which installs the overlay
        engine::RandomService::Instance().Seed(11);
    }
    void TearDown() override {
        LocalAdNetwork::Instance().SetPresenter(nullptr);
        engine::Clock::Instance().ClearFixed();
        LobbyFixture::TearDown();
    }
    // 2026-12-23 12:00 on the local wall clock.
    static std::chrono::system_clock::time_point Noon() {
        return TimeSpanHelp::GetDateTimeMilliseconds((20810LL * 86400 + 4 * 3600) * 1000);
    }
    static void MoveClock(std::chrono::milliseconds d) { engine::Clock::Instance().Advance(d); }

    // The saved value of one profile field, as stored.
    static std::string Stored(const std::string& field) {
        return engine::PrefsStore::Instance().GetString("save_" + field, "<none>");
    }
    bool Notified(const std::string& text) const {
        return VisibleTexts("UIPrompt").find(text) != std::string::npos;
    }
    std::string Confirmed() const { return TextAt("UIPromptConfirm/promptItem/textPrompt"); }
};

}  // namespace lc::test
