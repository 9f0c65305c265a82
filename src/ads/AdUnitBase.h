#pragma once

#include <memory>
#include <string>

#include "ads/AdUnit.h"
#include "ads/AdUnitListener.h"

namespace lc {

// Base of the four unit classes; T is the concrete class, so setters chain:
//   ad.OnLoadFail(f).OnReward(g);
template <class T>
class AdUnitBase : public AdUnit {
  public:
    T& OnLoadFail(Callback cb) { return Set(Slot::LoadFail, std::move(cb)); }
    T& OnLoadSuccess(Callback cb) { return Set(Slot::LoadSuccess, std::move(cb)); }
    T& OnPlayFail(Callback cb) { return Set(Slot::PlayFail, std::move(cb)); }
    T& OnPlaySuccess(Callback cb) { return Set(Slot::PlaySuccess, std::move(cb)); }
    T& OnClick(Callback cb) { return Set(Slot::Click, std::move(cb)); }
    T& OnClose(Callback cb) { return Set(Slot::Close, std::move(cb)); }
    T& OnReward(Callback cb) { return Set(Slot::Reward, std::move(cb)); }

    T& SetExpress(bool express) {
        SetExpressValue(express);
        return Self();
    }
    T& SetAppId(const std::string& appId) {
        SetAppIdValue(appId);
        return Self();
    }
    T& SetSize(Size size) {
        SetSizeValue(size);
        return Self();
    }

    T& Load(const std::string& unitId) { return Load(unitId, false); }
    T& LoadAndPlay(const std::string& unitId) { return Load(unitId, true); }
    T& Load(const std::string& unitId, bool autoPlay) {
        AdUnit::Load(unitId, autoPlay);
        return Self();
    }
    T& Play() {
        AdUnit::Play();
        return Self();
    }

  protected:
    using AdUnit::AdUnit;

    T& Self() { return static_cast<T&>(*this); }
    std::shared_ptr<AdNetworkListener> MakeListener() override {
        return std::make_shared<AdUnitListener<T>>(std::static_pointer_cast<T>(shared_from_this()));
    }

  private:
    T& Set(Slot slot, Callback cb) {
        SetCallback(slot, std::move(cb));
        return Self();
    }
};

}  // namespace lc
