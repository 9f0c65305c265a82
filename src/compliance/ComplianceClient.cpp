#include "compliance/ComplianceClient.h"

#include "engine/platform/Log.h"

namespace lc {

void ComplianceClient::ContinueBeat(const std::string& context, int duration) {
    ++beats_;
    lastContext_ = context;
    lastDuration_ = duration;
    LC_LOG_INFO(Compliance, "[compliance] heartbeat " + std::to_string(beats_) + ": context=" + context +
                                ", duration=" + std::to_string(duration));
}

void ComplianceClient::ReportExecution(const std::string& traceId, const std::string& ruleName,
                                       std::int64_t execTime, const std::string& context) {
    LC_LOG_INFO(Compliance, "[compliance] executed traceId=" + traceId + ", ruleName=" + ruleName +
                                ", execTime=" + std::to_string(execTime) + ", context=" + context);
}

void ComplianceClient::JudgePay(const std::string& context) {
    LC_LOG_INFO(Compliance, "[compliance] judge pay, context=" + context);
    if (onJudgePay) onJudgePay(kUnknownAge);
}

}  // namespace lc
