#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace lc {

class ComplianceClient;

// Connects the compliance client on the same node: fills its hooks, keeps the play-time
// heartbeat going while an account is signed in and obeys a forced sign-out.
class TestAntiAddiction : public engine::Component {
  public:
    static constexpr double kBeatSeconds = 250.0;  // game time between heartbeats
    static constexpr int kBeatDuration = 300;

    bool flag = false;  // signed in with an account; refreshed every frame

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnKickOff(const std::string& traceId, const std::string& ruleName);
    void OnMessage(const std::string& title, const std::string& msg, const std::string& context);
    void OnJudgePay(int age);
    void OnJudgeTime(int duration);
    void ReportExectuion(const std::string& traceId, const std::string& ruleName);
    void ContinueBeat();
    void JudgePay();

    // "current play time: 0h12min5s" for 725.
    static std::string PlayTimeText(int duration);
    // The age band line of a payment judgement.
    static std::string AgeBandText(int age);
    // Now as whole milliseconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t UtcMilliseconds();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    ComplianceClient* Client() const;
    void Beat(float dt);

    double wait_ = 0.0;  // game seconds left before the next step of the heartbeat
};

}  // namespace lc
