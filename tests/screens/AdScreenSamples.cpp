// How the every-screen test opens the advert overlay: presenting a rewarded advert, with the
// reward name its caller passes.
#include "ScreenSamples.h"
#include "ads/AdPresenter.h"
#include "core/scene/Util.h"

LC_SCREEN_SAMPLE(UIAdOverlay, [] {
    lc::AdShowInfo info;
    info.kind = lc::AdKind::Reward;
    info.rewardName = lc::Util::LangText("ad_reward_auto_battle");
    return lc::UIArgs{lc::UIArg::Of(info), lc::UIArg::Of(lc::AdPresentation{})};
})
