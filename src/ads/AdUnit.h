#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "ads/AdCallbackData.h"
#include "ads/AdNetworkEvent.h"
#include "ads/AdRequest.h"

namespace lc {

// The state machine shared by every advert unit: idle -> loading -> ready -> playing -> idle.
// Requests come from the main thread; the network reports on its own thread, where only the
// flags change and the callbacks are handed to the main-thread queue.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
  public:
    using Callback = std::function<void(const AdCallbackData&)>;
    using Size = std::array<int, 2>;
    enum class Slot { LoadFail, LoadSuccess, PlayFail, PlaySuccess, Click, Close, Reward, Count };

    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    std::string UnitId() const;
    const std::string& ClassName() const { return _className; }
    bool IsReady() const { return _isReady; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsPending() const { return _isPending; }
    bool AutoPlay() const { return _autoPlay; }
    std::string AppId() const;
    Size AdSize() const;
    bool Express() const;

    // Refused (logged) while the app id or unit id is empty, while loading or while playing.
    void Load(const std::string& unitId, bool autoPlay);
    // Shows a loaded advert; refused (logged) unless ready.
    void Play();

    // Network results; any thread.
    void ReportLoadSuccess();
    void ReportLoadFail(std::string_view label, int code, const std::string& message);
    void ReportPlaySuccess(double ecpm, const std::string& ritId, const std::string& ritName);
    void ReportPlayFail(std::string_view label, int code, const std::string& message);
    void ReportClicked();
    void ReportClosed();
    void ReportReward(const AdRewardInfo& info);

    // Maps one network event of this unit's kind onto the results above.
    virtual void OnNetworkEvent(const AdNetworkEvent& event) = 0;

    // How a kind reads one network event: the result it reports, the label written into
    // failure lines (or the whole line of a log-only event, "{0}" = unit id), and whether the
    // code is the network's or -1 (and the message dropped, for a timeout).
    enum class Result { LoadSuccess, LoadFail, PlaySuccess, PlayFail, Click, Close, Reward, LogOnly };
    enum class Code { Network, MinusOne, MinusOneNoMessage };
    struct EventRule {
        AdNetworkEventType type;
        Result result;
        const char* label = "";
        Code code = Code::Network;
    };

  protected:
    explicit AdUnit(std::string className) : _className(std::move(className)) {}

    virtual void LoadUnit() = 0;
    // Shows what the last load brought (a banner shows itself and overrides this).
    virtual void PlayUnit();
    virtual std::shared_ptr<AdNetworkListener> MakeListener() = 0;

    // Applies the first rule for the event; false when no rule names it.
    bool ApplyRule(const AdNetworkEvent& event, std::span<const EventRule> rules);
    void SetCallback(Slot slot, Callback cb);
    void SetAppIdValue(const std::string& appId);
    void SetSizeValue(Size size);
    void SetExpressValue(bool express);
    // The request fields every kind shares.
    AdRequest BaseRequest(AdKind kind) const;
    std::shared_ptr<AdNetworkListener> loadListener() const { return _loadListener; }
    std::shared_ptr<AdNetworkListener> clickListener() const { return _clickListener; }
    // "{0}" = class name, "{1}" = unit id.
    void LogLine(std::string_view text) const;
    // "{0}" = unit id (the kind-prefixed lines such as "RewardAD[{0}] OnVideoComplete.").
    void LogUnitLine(std::string_view text) const;
    // Hands a load request to the network; Play shows the same request.
    void SendLoad(AdRequest request);
    void RememberRequest(AdRequest request);
    AdRequest LastRequest() const;

  private:
    void Post(Slot slot, AdCallbackData data);
    void SetState(bool pending, bool ready, bool playing);
    void EnsureListeners();
    bool Busy() const { return _isPlaying || showRequested_; }

    std::string _className;
    std::atomic<bool> _isReady{false};
    std::atomic<bool> _isPlaying{false};
    std::atomic<bool> _isPending{false};
    std::atomic<bool> _autoPlay{false};
    // Play was asked and the network has not answered yet: a second Play or a Load now would
    // put a second advert on the screen.
    std::atomic<bool> showRequested_{false};

    mutable std::mutex mutex_;  // the texts and callbacks, read on the network thread
    std::string UnitId_;
    std::string _appId;
    Size _size{0, 0};
    bool _express = true;
    AdRequest lastRequest_;
    std::array<Callback, static_cast<size_t>(Slot::Count)> callbacks_;
    std::shared_ptr<AdNetworkListener> _loadListener;
    std::shared_ptr<AdNetworkListener> _clickListener;
};

}  // namespace lc
