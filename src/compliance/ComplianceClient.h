#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace lc {

// Our local stand-in for the play-time compliance client: the game fills its four hooks; the
// heartbeat and the execution reports are logged (there is no server behind it).
class ComplianceClient : public engine::Component {
  public:
    static constexpr int kUnknownAge = -1;

    std::function<void(const std::string& traceId, const std::string& ruleName)> onKickOff;
    std::function<void(const std::string& title, const std::string& msg, const std::string& context)>
        onMessage;
    std::function<void(int age)> onJudgePay;
    std::function<void(int duration)> onJudgeTime;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void ContinueBeat(const std::string& context, int duration);
    void ReportExecution(const std::string& traceId, const std::string& ruleName, std::int64_t execTime,
                         const std::string& context);
    // The local service knows no age: it answers "unknown".
    void JudgePay(const std::string& context);

    int BeatCount() const { return beats_; }
    const std::string& LastBeatContext() const { return lastContext_; }
    int LastBeatDuration() const { return lastDuration_; }

  private:
    int beats_ = 0;
    std::string lastContext_;
    int lastDuration_ = 0;
};

}  // namespace lc
