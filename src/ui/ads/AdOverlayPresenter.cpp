#include "ui/ads/AdOverlayPresenter.h"

#include "core/scene/AssetManager.h"
#include "ui/ads/UIAdOverlay.h"

namespace lc {

AdOverlayPresenter& AdOverlayPresenter::Instance() {
    static AdOverlayPresenter presenter;
    return presenter;
}

bool AdOverlayPresenter::Present(const AdShowInfo& info, AdPresentation presentation) {
    AssetManager& ui = AssetManager::Instance();
    if (auto* open = ui.GetUI<UIAdOverlay>(); open && open->Presenting()) return false;
    auto* overlay = ui.Open<UIAdOverlay>({UIArg::Of(info), UIArg::Of(std::move(presentation))});
    return overlay && overlay->Presenting();
}

}  // namespace lc
