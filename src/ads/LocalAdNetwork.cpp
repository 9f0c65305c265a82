#include "ads/LocalAdNetwork.h"

#include "ads/AdSettings.h"
#include "core/LocalizationManager.h"
#include "core/MainThreadQueue.h"
#include "core/TimeSpanHelp.h"

namespace lc {

namespace {

using E = AdNetworkEventType;

AdNetworkEvent Event(E type, int code = 0, std::string message = {}) {
    AdNetworkEvent e;
    e.type = type;
    e.code = code;
    e.message = std::move(message);
    return e;
}

// The player sees the failure message in a prompt, so it comes from the language table.
std::string Text(const char* key) {
    return LocalizationManager::Instance().FormatText(key);
}

// What a filled load reports, per kind.
std::vector<AdNetworkEvent> LoadedEvents(const AdRequest& request) {
    switch (request.kind) {
        case AdKind::Splash:
            return {Event(E::Loaded)};
        case AdKind::Banner:
            return {Event(E::Loaded)};
        case AdKind::Interstital:
            return {Event(E::Loaded), Event(E::Cached)};
        case AdKind::Reward:
            break;
    }
    return {Event(E::Loaded), Event(E::Cached)};
}

}  // namespace

LocalAdNetwork& LocalAdNetwork::Instance() {
    static LocalAdNetwork network;
    return network;
}

void LocalAdNetwork::Load(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) {
    const AdSettings& cfg = AdSettings::Instance();
    const float timeout = request.timeoutSeconds;
    if (timeout > 0.0f && cfg.m_TestLoadSeconds > timeout) {
        MainThreadQueue::QueueOnMainThread(
            [this, listener] { Report(listener, {Event(E::LoadTimeout, -1)}); }, timeout);
        return;
    }
    MainThreadQueue::QueueOnMainThread([this, request, listener] { Finish(request, listener); },
                                       cfg.m_TestLoadSeconds);
}

void LocalAdNetwork::Finish(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) {
    if (AdSettings::Instance().m_TestFillResult == AdTestFill::LoadFail) {
        Report(listener, {Event(E::LoadError, kLoadFailCode, Text(kLoadFailMessage))});
        return;
    }
    std::vector<AdNetworkEvent> events = LoadedEvents(request);
    // A banner puts itself on screen as soon as it is loaded.
    if (request.kind == AdKind::Banner) events.push_back(Event(E::Shown));
    Report(listener, std::move(events));
}

void LocalAdNetwork::Show(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) {
    // May be called on the network thread (auto-play after a load): screens live on the main thread.
    MainThreadQueue::QueueOnMainThread([this, request, listener] { Present(request, listener); });
}

void LocalAdNetwork::Present(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) {
    if (request.kind == AdKind::Banner) return;
    if (AdSettings::Instance().m_TestFillResult == AdTestFill::PlayFail) {
        Report(listener, {Event(E::ShowFailed, kPlayFailCode, Text(kPlayFailMessage))});
        return;
    }
    const AdSettings& cfg = AdSettings::Instance();
    AdShowInfo info;
    info.kind = request.kind;
    info.unitId = request.unitId;
    info.rewardName = request.rewardName;
    info.rewardAmount = request.rewardAmount;
    info.seconds = request.kind == AdKind::Splash ? cfg.m_TestSplashSeconds : cfg.m_TestAdSeconds;
    info.closesAtEnd = request.kind == AdKind::Splash;
    if (!presenter_ || !presenter_->Present(info, PresentationFor(request, listener)))
        Report(listener, {Event(E::ShowFailed, kNoScreenCode, Text(kNoScreenMessage))});
}

AdPresentation LocalAdNetwork::PresentationFor(const AdRequest& request,
                                               std::shared_ptr<AdNetworkListener> listener) {
    AdPresentation p;
    p.shown = [this, request, listener] {
        AdNetworkEvent e = Event(E::Shown);
        e.ritId = request.unitId;
        e.ritName = kNetworkName;
        Report(listener, {e});
    };
    p.clicked = [this, listener] { Report(listener, {Event(E::Clicked)}); };
    p.completed = [this, request, listener] {
        if (request.kind == AdKind::Splash) {
            Report(listener, {Event(E::TimeOver)});
            return;
        }
        std::vector<AdNetworkEvent> events{Event(E::VideoComplete)};
        if (request.kind == AdKind::Reward) {
            AdNetworkEvent verify = Event(E::RewardVerify);
            verify.reward = RewardFor(request);
            events.push_back(verify);
        }
        Report(listener, std::move(events));
    };
    // A plain interstitial is "dismissed"; the others are closed, or skipped before their end.
    const bool dismissed = request.kind == AdKind::Interstital && !request.fullScreen;
    p.closed = [this, listener, dismissed](bool early) {
        Report(listener, {Event(dismissed ? E::Dismissed : early ? E::Skipped : E::Closed)});
    };
    return p;
}

AdRewardInfo LocalAdNetwork::RewardFor(const AdRequest& request) {
    AdRewardInfo r;
    r.rewardName = request.rewardName;
    r.rewardAmount = request.rewardAmount;
    r.tradeId = "local-" + std::to_string(TimeSpanHelp::NowMilliseconds()) + "-" + std::to_string(++trades_);
    r.rewardVerify = true;
    r.adnName = kNetworkName;
    r.rewardPropose = static_cast<float>(request.rewardAmount);
    return r;
}

void LocalAdNetwork::Report(std::shared_ptr<AdNetworkListener> listener, std::vector<AdNetworkEvent> events) {
    thread_.Post([listener = std::move(listener), events = std::move(events)] {
        for (const auto& e : events) listener->OnNetworkEvent(e);
    });
}

}  // namespace lc
