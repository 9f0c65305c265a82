#include "compliance/TestAntiAddiction.h"

#include <chrono>

#include "compliance/ComplianceClient.h"
#include "compliance/SignInService.h"
#include "core/LocalizationManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace lc {

using engine::Log;

ComplianceClient* TestAntiAddiction::Client() const {
    return GetComponent<ComplianceClient>();
}

void TestAntiAddiction::Start() {
    if (ComplianceClient* c = Client()) {
        c->onKickOff = [this](const std::string& t, const std::string& r) { OnKickOff(t, r); };
        c->onMessage = [this](const std::string& t, const std::string& m, const std::string& x) {
            OnMessage(t, m, x);
        };
        c->onJudgePay = [this](int age) { OnJudgePay(age); };
        c->onJudgeTime = [this](int duration) { OnJudgeTime(duration); };
    }
    wait_ = 0.0;
}

void TestAntiAddiction::Update(float dt) {
    flag = SignInService::Instance().Status() == SignInStatus::Account;
    Beat(dt);
}

// One step of the endless heartbeat: a beat and 250 s of waiting while signed in, else one frame.
void TestAntiAddiction::Beat(float dt) {
    if (wait_ > 0.0) {
        wait_ -= dt;
        if (wait_ > 1e-6) return;
    }
    if (flag) {
        ContinueBeat();
        wait_ = kBeatSeconds;
    } else {
        wait_ = 0.0;
    }
}

void TestAntiAddiction::ContinueBeat() {
    if (ComplianceClient* c = Client()) c->ContinueBeat("continue beat", kBeatDuration);
}

void TestAntiAddiction::JudgePay() {
    if (ComplianceClient* c = Client()) c->JudgePay("");
}

void TestAntiAddiction::OnKickOff(const std::string& traceId, const std::string& ruleName) {
    LC_LOG_INFO(Compliance, "OnKickOff");
    LC_LOG_INFO(Compliance, "traceId:" + traceId);
    LC_LOG_INFO(Compliance, "ruleName:" + ruleName);
    ReportExectuion(traceId, ruleName);
    SignInService::Instance().ShowInfoPopup(
        LocalizationManager::Instance().FormatText("signin_forced_logout"));
    engine::Application::RequestQuit();
}

void TestAntiAddiction::ReportExectuion(const std::string& traceId, const std::string& ruleName) {
    if (ComplianceClient* c = Client())
        c->ReportExecution(traceId, ruleName, UtcMilliseconds(), "ReportExecution");
}

void TestAntiAddiction::OnMessage(const std::string& title, const std::string& msg,
                                  const std::string& context) {
    LC_LOG_INFO(Compliance, "OnMessage");
    LC_LOG_INFO(Compliance, "title:" + title);
    LC_LOG_INFO(Compliance, "msg:" + msg);
    LC_LOG_INFO(Compliance, "context:" + context);
}

void TestAntiAddiction::OnJudgePay(int age) {
    LC_LOG_INFO(Compliance, "OnPayAmount");
    LC_LOG_INFO(Compliance, "age:" + std::to_string(age));
    LC_LOG_INFO(Compliance, AgeBandText(age));
}

void TestAntiAddiction::OnJudgeTime(int duration) {
    LC_LOG_INFO(Compliance, "OnJudgeTime");
    LC_LOG_INFO(Compliance, PlayTimeText(duration));
}

std::string TestAntiAddiction::PlayTimeText(int duration) {
    const int hours = duration / 3600;
    const int minutes = (duration % 3600) / 60;
    const int seconds = duration % 60;
    return "current play time: " + std::to_string(hours) + "h" + std::to_string(minutes) + "min" +
           std::to_string(seconds) + "s";
}

std::string TestAntiAddiction::AgeBandText(int age) {
    switch (age) {
        case 1:
            return "user's age is in [0,8)";
        case 8:
            return "user's age is in [8,16)";
        case 16:
            return "user's age is in [16,18)";
        case -1:
            return "user's age is unknown.";
        default:
            return "user's age is in more than 18";
    }
}

std::int64_t TestAntiAddiction::UtcMilliseconds() {
    const auto since = engine::Clock::Instance().Now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

}  // namespace lc
