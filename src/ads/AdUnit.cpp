#include "ads/AdUnit.h"

#include "ads/AdNetwork.h"
#include "core/MainThreadQueue.h"
#include "core/MobileLog.h"

namespace lc {

std::string AdUnit::UnitId() const {
    std::lock_guard lock(mutex_);
    return UnitId_;
}

std::string AdUnit::AppId() const {
    std::lock_guard lock(mutex_);
    return _appId;
}

AdUnit::Size AdUnit::AdSize() const {
    std::lock_guard lock(mutex_);
    return _size;
}

bool AdUnit::Express() const {
    std::lock_guard lock(mutex_);
    return _express;
}

void AdUnit::SetAppIdValue(const std::string& appId) {
    std::lock_guard lock(mutex_);
    _appId = appId;
}

void AdUnit::SetSizeValue(Size size) {
    std::lock_guard lock(mutex_);
    _size = size;
}

void AdUnit::SetExpressValue(bool express) {
    std::lock_guard lock(mutex_);
    _express = express;
}

void AdUnit::SetCallback(Slot slot, Callback cb) {
    std::lock_guard lock(mutex_);
    callbacks_[static_cast<size_t>(slot)] = std::move(cb);
}

void AdUnit::EnsureListeners() {
    std::lock_guard lock(mutex_);
    if (!_loadListener) _loadListener = MakeListener();
    if (!_clickListener) _clickListener = MakeListener();
}

AdRequest AdUnit::BaseRequest(AdKind kind) const {
    std::lock_guard lock(mutex_);
    AdRequest r;
    r.kind = kind;
    r.appId = _appId;
    r.unitId = UnitId_;
    r.size = _size;
    r.express = _express;
    return r;
}

void AdUnit::LogLine(std::string_view text) const {
    MobileLog::Log(text, _className, UnitId());
}

void AdUnit::LogUnitLine(std::string_view text) const {
    MobileLog::Log(text, UnitId());
}

void AdUnit::RememberRequest(AdRequest request) {
    std::lock_guard lock(mutex_);
    lastRequest_ = std::move(request);
}

void AdUnit::SendLoad(AdRequest request) {
    RememberRequest(request);
    AdNetwork::Current().Load(request, loadListener());
}

void AdUnit::PlayUnit() {
    AdNetwork::Current().Show(LastRequest(), clickListener());
}

AdRequest AdUnit::LastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

void AdUnit::Load(const std::string& unitId, bool autoPlay) {
    const std::string appId = AppId();
    if (appId.empty() || unitId.empty()) {
        MobileLog::Log("{0} AppId or UnitId is empty, AppId={1}, UnitId={2}", _className, appId, unitId);
        return;
    }
    if (_isPending) {
        LogLine("{0} Unit[{1}] is loading.");
        return;
    }
    if (Busy()) {
        LogLine("{0} Unit[{1}] is playing.");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        UnitId_ = unitId;
    }
    SetState(true, false, false);
    _autoPlay = autoPlay;
    EnsureListeners();
    MobileLog::Log("{0} Begin load {1}", _className, unitId);
    LoadUnit();
}

void AdUnit::Play() {
    if (!_isReady) {
        LogLine("{0} Unit[{1}] is not loaded.");
        return;
    }
    if (Busy()) {
        LogLine("{0} Unit[{1}] is playing.");
        return;
    }
    showRequested_ = true;
    MobileLog::Log("{0} Begin Play {1}", _className, UnitId());
    PlayUnit();
}

void AdUnit::SetState(bool pending, bool ready, bool playing) {
    _isPending = pending;
    _isReady = ready;
    _isPlaying = playing;
}

void AdUnit::Post(Slot slot, AdCallbackData data) {
    Callback cb;
    {
        std::lock_guard lock(mutex_);
        cb = callbacks_[static_cast<size_t>(slot)];
    }
    if (!cb) return;
    MainThreadQueue::QueueOnMainThread([cb = std::move(cb), data = std::move(data)] { cb(data); });
}

bool AdUnit::ApplyRule(const AdNetworkEvent& e, std::span<const EventRule> rules) {
    for (const EventRule& r : rules) {
        if (r.type != e.type) continue;
        const int code = r.code == Code::Network ? e.code : -1;
        const std::string message = r.code == Code::MinusOneNoMessage ? std::string() : e.message;
        switch (r.result) {
            case Result::LoadSuccess:
                ReportLoadSuccess();
                break;
            case Result::LoadFail:
                ReportLoadFail(r.label, code, message);
                break;
            case Result::PlaySuccess:
                ReportPlaySuccess(e.ecpm, e.ritId, e.ritName);
                break;
            case Result::PlayFail:
                ReportPlayFail(r.label, code, message);
                break;
            case Result::Click:
                ReportClicked();
                break;
            case Result::Close:
                ReportClosed();
                break;
            case Result::Reward:
                ReportReward(e.reward.value_or(AdRewardInfo{}));
                break;
            case Result::LogOnly:
                LogUnitLine(r.label);
                break;
        }
        return true;
    }
    return false;
}

void AdUnit::ReportLoadSuccess() {
    SetState(false, true, false);
    LogLine("{0}[{1}] load success.");
    Post(Slot::LoadSuccess, AdCallbackData(0, ""));
    if (_autoPlay) Play();
}

void AdUnit::ReportLoadFail(std::string_view label, int code, const std::string& message) {
    SetState(false, false, false);
    MobileLog::Log("{0}[{1}] {2} ErrCode={3}, ErrMsg={4}", _className, UnitId(), label, code, message);
    Post(Slot::LoadFail, AdCallbackData(code, message));
}

void AdUnit::ReportPlaySuccess(double ecpm, const std::string& ritId, const std::string& ritName) {
    SetState(false, false, true);
    showRequested_ = false;
    MobileLog::Log("{0}[{1}] play success, ecpm={2}, ritId={3}, ritName={4}", _className, UnitId(), ecpm,
                   ritId, ritName);
    Post(Slot::PlaySuccess, AdCallbackData(0, ""));
}

void AdUnit::ReportPlayFail(std::string_view label, int code, const std::string& message) {
    SetState(false, false, false);
    showRequested_ = false;
    MobileLog::Log("{0}[{1}] {2} ErrCode={3}, ErrMsg={4}", _className, UnitId(), label, code, message);
    Post(Slot::PlayFail, AdCallbackData(code, message));
}

void AdUnit::ReportClicked() {
    LogLine("{0}[{1}] clicked.");
    Post(Slot::Click, AdCallbackData(0, ""));
}

void AdUnit::ReportClosed() {
    SetState(false, false, false);
    showRequested_ = false;
    LogLine("{0}[{1}] closed.");
    Post(Slot::Close, AdCallbackData(0, ""));
}

void AdUnit::ReportReward(const AdRewardInfo& r) {
    MobileLog::Log(
        "{0}[{1}] reward verify, rewardName={2}, rewardAmount={3}, tradeId={4}, rewardVerify={5}, "
        "serverSideVerify={6}, adnName={7}, reason={8}, errorCode={9}, errorMsg={10}, rewardType={11}, "
        "rewardPropose={12}",
        _className, UnitId(), r.rewardName, r.rewardAmount, r.tradeId, r.rewardVerify, r.serverSideVerify,
        r.adnName, r.reason, r.errorCode, r.errorMsg, r.rewardType, r.rewardPropose);
    Post(Slot::Reward, AdCallbackData(0, "", r.ToJson()));
}

}  // namespace lc
