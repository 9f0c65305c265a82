#include "ads/AdService.h"

#include "core/MobileLog.h"

namespace lc {

namespace {
constexpr AdKind S = AdKind::Splash;
constexpr AdKind I = AdKind::Interstital;
constexpr AdKind B = AdKind::Banner;
constexpr AdKind R = AdKind::Reward;
}  // namespace

void AdService::CreateDefaultAD() {
    AdSettings& cfg = _cfg();
    const std::string appId = cfg.AppId();
    MobileLog::Log("CreateDefaultAD with " + appId);

    DefaultSplash = std::make_shared<SplashAdUnit>();
    DefaultSplash->SetAppId(appId).SetSize(cfg.SplashSize()).SetExpress(true);
    DefaultSplash->SetButtonType(cfg.SplashButtonType()).SetPopType(cfg.SplashDownloadType());

    DefaultBanner = std::make_shared<BannerAdUnit>();
    DefaultBanner->SetAppId(appId).SetSize(cfg.BannerSize());

    DefaultInterstital = std::make_shared<InterstitialAdUnit>();
    DefaultInterstital->SetAppId(appId).SetSize(cfg.InterstitalSize()).SetExpress(true);
    DefaultInterstital->SetFullScreen(true);

    DefaultReward = std::make_shared<RewardAdUnit>();
    DefaultReward->SetAppId(appId).SetSize(cfg.RewardSize()).SetExpress(true);
}

// Splash.
SplashAdUnit& AdService::SplashLoad() {
    return SplashLoad(*DefaultSplash, kRandom);
}
SplashAdUnit& AdService::SplashLoad(int index) {
    return SplashLoad(*DefaultSplash, index);
}
SplashAdUnit& AdService::SplashLoad(const std::string& unitId) {
    return SplashLoad(*DefaultSplash, unitId);
}
SplashAdUnit& AdService::SplashLoad(SplashAdUnit& ad) {
    return SplashLoad(ad, kRandom);
}
SplashAdUnit& AdService::SplashLoad(SplashAdUnit& ad, int index) {
    return SplashLoad(ad, Id(S, index));
}
SplashAdUnit& AdService::SplashLoad(SplashAdUnit& ad, const std::string& unitId) {
    return Start(ad, unitId, false);
}

SplashAdUnit& AdService::SplashLoadAndPlay() {
    return SplashLoadAndPlay(*DefaultSplash, kRandom);
}
SplashAdUnit& AdService::SplashLoadAndPlay(int index) {
    return SplashLoadAndPlay(*DefaultSplash, index);
}
SplashAdUnit& AdService::SplashLoadAndPlay(const std::string& unitId) {
    return SplashLoadAndPlay(*DefaultSplash, unitId);
}
SplashAdUnit& AdService::SplashLoadAndPlay(SplashAdUnit& ad) {
    return SplashLoadAndPlay(ad, kRandom);
}
SplashAdUnit& AdService::SplashLoadAndPlay(SplashAdUnit& ad, int index) {
    return SplashLoadAndPlay(ad, Id(S, index));
}
SplashAdUnit& AdService::SplashLoadAndPlay(SplashAdUnit& ad, const std::string& unitId) {
    return Start(ad, unitId, true);
}
SplashAdUnit& AdService::SplashPlayCached() {
    return SplashPlayCached(*DefaultSplash);
}
SplashAdUnit& AdService::SplashPlayCached(SplashAdUnit& ad) {
    return ad.Play();
}

// Interstitial.
InterstitialAdUnit& AdService::InterstitalLoad() {
    return InterstitalLoad(*DefaultInterstital, kRandom);
}
InterstitialAdUnit& AdService::InterstitalLoad(int index) {
    return InterstitalLoad(*DefaultInterstital, index);
}
InterstitialAdUnit& AdService::InterstitalLoad(const std::string& unitId) {
    return InterstitalLoad(*DefaultInterstital, unitId);
}
InterstitialAdUnit& AdService::InterstitalLoad(InterstitialAdUnit& ad) {
    return InterstitalLoad(ad, kRandom);
}
InterstitialAdUnit& AdService::InterstitalLoad(InterstitialAdUnit& ad, int index) {
    return InterstitalLoad(ad, Id(I, index));
}
InterstitialAdUnit& AdService::InterstitalLoad(InterstitialAdUnit& ad, const std::string& unitId) {
    return Start(ad, unitId, false);
}

InterstitialAdUnit& AdService::InterstitalLoadAndPlay() {
    return InterstitalLoadAndPlay(*DefaultInterstital, kRandom);
}
InterstitialAdUnit& AdService::InterstitalLoadAndPlay(int index) {
    return InterstitalLoadAndPlay(*DefaultInterstital, index);
}
InterstitialAdUnit& AdService::InterstitalLoadAndPlay(const std::string& unitId) {
    return InterstitalLoadAndPlay(*DefaultInterstital, unitId);
}
InterstitialAdUnit& AdService::InterstitalLoadAndPlay(InterstitialAdUnit& ad) {
    return InterstitalLoadAndPlay(ad, kRandom);
}
InterstitialAdUnit& AdService::InterstitalLoadAndPlay(InterstitialAdUnit& ad, int index) {
    return InterstitalLoadAndPlay(ad, Id(I, index));
}
InterstitialAdUnit& AdService::InterstitalLoadAndPlay(InterstitialAdUnit& ad, const std::string& unitId) {
    return Start(ad, unitId, true);
}
InterstitialAdUnit& AdService::InterstitalPlayCached() {
    return InterstitalPlayCached(*DefaultInterstital);
}
InterstitialAdUnit& AdService::InterstitalPlayCached(InterstitialAdUnit& ad) {
    return ad.Play();
}

// Banner.
BannerAdUnit& AdService::BannerLoadAndPlay() {
    return BannerLoadAndPlay(*DefaultBanner, kRandom);
}
BannerAdUnit& AdService::BannerLoadAndPlay(int index) {
    return BannerLoadAndPlay(*DefaultBanner, index);
}
BannerAdUnit& AdService::BannerLoadAndPlay(const std::string& unitId) {
    return BannerLoadAndPlay(*DefaultBanner, unitId);
}
BannerAdUnit& AdService::BannerLoadAndPlay(BannerAdUnit& ad) {
    return BannerLoadAndPlay(ad, kRandom);
}
BannerAdUnit& AdService::BannerLoadAndPlay(BannerAdUnit& ad, int index) {
    return BannerLoadAndPlay(ad, Id(B, index));
}
BannerAdUnit& AdService::BannerLoadAndPlay(BannerAdUnit& ad, const std::string& unitId) {
    return Start(ad, unitId, true);
}

// Rewarded video.
RewardAdUnit& AdService::RewardLoad(Text rewardName, int count, Text extra) {
    return RewardLoad(*DefaultReward, kRandom, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoad(int index, Text rewardName, int count, Text extra) {
    return RewardLoad(*DefaultReward, index, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoad(Text unitId, Text rewardName, int count, Text extra) {
    return RewardLoad(*DefaultReward, unitId, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoad(RewardAdUnit& ad, Text rewardName, int count, Text extra) {
    return RewardLoad(ad, kRandom, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoad(RewardAdUnit& ad, int index, Text rewardName, int count, Text extra) {
    return RewardLoad(ad, Id(R, index), rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoad(RewardAdUnit& ad, Text unitId, Text rewardName, int count, Text extra) {
    return InvokeReward(ad, unitId, rewardName, count, extra, false);
}

RewardAdUnit& AdService::RewardLoadAndPlay(Text rewardName, int count, Text extra) {
    return RewardLoadAndPlay(*DefaultReward, kRandom, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoadAndPlay(int index, Text rewardName, int count, Text extra) {
    return RewardLoadAndPlay(*DefaultReward, index, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoadAndPlay(Text unitId, Text rewardName, int count, Text extra) {
    return RewardLoadAndPlay(*DefaultReward, unitId, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoadAndPlay(RewardAdUnit& ad, Text rewardName, int count, Text extra) {
    return RewardLoadAndPlay(ad, kRandom, rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoadAndPlay(RewardAdUnit& ad, int index, Text rewardName, int count,
                                           Text extra) {
    return RewardLoadAndPlay(ad, Id(R, index), rewardName, count, extra);
}
RewardAdUnit& AdService::RewardLoadAndPlay(RewardAdUnit& ad, Text unitId, Text rewardName, int count,
                                           Text extra) {
    return InvokeReward(ad, unitId, rewardName, count, extra, true);
}
RewardAdUnit& AdService::RewardPlayCached() {
    return RewardPlayCached(*DefaultReward);
}
RewardAdUnit& AdService::RewardPlayCached(RewardAdUnit& ad) {
    return ad.Play();
}

RewardAdUnit& AdService::InvokeReward(RewardAdUnit& ad, Text unitId, Text reward, int count, Text extra,
                                      bool autoPlay) {
    ad.SetRewardInfo(AdUserId, reward, count, extra);
    return Start(ad, unitId, autoPlay);
}

}  // namespace lc
