#pragma once

#include <memory>
#include <string>

#include "ads/AdSettings.h"
#include "ads/BannerAdUnit.h"
#include "ads/InterstitialAdUnit.h"
#include "ads/RewardAdUnit.h"
#include "ads/SplashAdUnit.h"
#include "core/Singleton.h"

namespace lc {

// The game's advert layer: one ready-made unit per kind. Every operation comes in six forms:
// a random configured unit id, the configured id at an index, a given unit id, and the same
// three on a given unit. Each returns the unit it acted on.
//   AdService::Instance().RewardLoadAndPlay("广告复活", 1, "").OnReward(grant).OnLoadFail(prompt);
class AdService : public Singleton<AdService> {
  public:
    std::string AdUserId = "DefaultUser";
    std::shared_ptr<SplashAdUnit> DefaultSplash;
    std::shared_ptr<BannerAdUnit> DefaultBanner;
    std::shared_ptr<InterstitialAdUnit> DefaultInterstital;
    std::shared_ptr<RewardAdUnit> DefaultReward;

    // New default units from the current settings (also after the app id changed).
    void CreateDefaultAD();
    AdSettings& _cfg() const { return AdSettings::Instance(); }

    SplashAdUnit& SplashLoad();
    SplashAdUnit& SplashLoad(int index);
    SplashAdUnit& SplashLoad(const std::string& unitId);
    SplashAdUnit& SplashLoad(SplashAdUnit& ad);
    SplashAdUnit& SplashLoad(SplashAdUnit& ad, int index);
    SplashAdUnit& SplashLoad(SplashAdUnit& ad, const std::string& unitId);
    SplashAdUnit& SplashLoadAndPlay();
    SplashAdUnit& SplashLoadAndPlay(int index);
    SplashAdUnit& SplashLoadAndPlay(const std::string& unitId);
    SplashAdUnit& SplashLoadAndPlay(SplashAdUnit& ad);
    SplashAdUnit& SplashLoadAndPlay(SplashAdUnit& ad, int index);
    SplashAdUnit& SplashLoadAndPlay(SplashAdUnit& ad, const std::string& unitId);
    SplashAdUnit& SplashPlayCached();
    SplashAdUnit& SplashPlayCached(SplashAdUnit& ad);

    InterstitialAdUnit& InterstitalLoad();
    InterstitialAdUnit& InterstitalLoad(int index);
    InterstitialAdUnit& InterstitalLoad(const std::string& unitId);
    InterstitialAdUnit& InterstitalLoad(InterstitialAdUnit& ad);
    InterstitialAdUnit& InterstitalLoad(InterstitialAdUnit& ad, int index);
    InterstitialAdUnit& InterstitalLoad(InterstitialAdUnit& ad, const std::string& unitId);
    InterstitialAdUnit& InterstitalLoadAndPlay();
    InterstitialAdUnit& InterstitalLoadAndPlay(int index);
    InterstitialAdUnit& InterstitalLoadAndPlay(const std::string& unitId);
    InterstitialAdUnit& InterstitalLoadAndPlay(InterstitialAdUnit& ad);
    InterstitialAdUnit& InterstitalLoadAndPlay(InterstitialAdUnit& ad, int index);
    InterstitialAdUnit& InterstitalLoadAndPlay(InterstitialAdUnit& ad, const std::string& unitId);
    InterstitialAdUnit& InterstitalPlayCached();
    InterstitialAdUnit& InterstitalPlayCached(InterstitialAdUnit& ad);

    BannerAdUnit& BannerLoadAndPlay();
    BannerAdUnit& BannerLoadAndPlay(int index);
    BannerAdUnit& BannerLoadAndPlay(const std::string& unitId);
    BannerAdUnit& BannerLoadAndPlay(BannerAdUnit& ad);
    BannerAdUnit& BannerLoadAndPlay(BannerAdUnit& ad, int index);
    BannerAdUnit& BannerLoadAndPlay(BannerAdUnit& ad, const std::string& unitId);

    using Text = const std::string&;
    RewardAdUnit& RewardLoad(Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoad(int index, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoad(Text unitId, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoad(RewardAdUnit& ad, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoad(RewardAdUnit& ad, int index, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoad(RewardAdUnit& ad, Text unitId, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoadAndPlay(Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoadAndPlay(int index, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoadAndPlay(Text unitId, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoadAndPlay(RewardAdUnit& ad, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoadAndPlay(RewardAdUnit& ad, int index, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardLoadAndPlay(RewardAdUnit& ad, Text unitId, Text rewardName, int count, Text extra);
    RewardAdUnit& RewardPlayCached();
    RewardAdUnit& RewardPlayCached(RewardAdUnit& ad);
    // Stores the reward name, count, AdUserId and extra text on the unit, then loads it
    // (and plays it when autoPlay).
    RewardAdUnit& InvokeReward(RewardAdUnit& ad, Text unitId, Text reward, int count, Text extra,
                               bool autoPlay);

  protected:
    void OnInit() override { CreateDefaultAD(); }

  private:
    friend class Singleton<AdService>;
    AdService() = default;

    static constexpr int kRandom = -1;
    std::string Id(AdKind kind, int index) const { return _cfg().GetUnitId(kind, index); }
    template <class U>
    static U& Start(U& ad, const std::string& unitId, bool autoPlay) {
        ad.Load(unitId, autoPlay);
        return ad;
    }
};

}  // namespace lc
