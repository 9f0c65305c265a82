#include "ui/adtest/AdDemo.h"

#include <utility>

#include "core/scene/TemplateProps.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<AdDemo>("AdDemo");

bool Portrait(const engine::Canvas& canvas) {
    return canvas.ScreenSize().y >= canvas.ScreenSize().x;
}
}  // namespace

void AdDemo::OnEnable() {
    if (auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>()) isVerticle = Portrait(*canvas);
}

void AdDemo::OnDisable() {
    if (swapped_) Swap();
}

void AdDemo::Update(float) {
    auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
    if (!canvas || Portrait(*canvas) == isVerticle) return;
    isVerticle = !isVerticle;
    Swap();
    LC_LOG_INFO(Ads, "SwapResolution");
}

void AdDemo::Swap() {
    if (auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>()) {
        std::swap(canvas->referenceResolution.x, canvas->referenceResolution.y);
        canvas->SetScreenSize(canvas->ScreenSize());  // the scale follows the new reference
    }
    swapped_ = !swapped_;
}

}  // namespace lc
