#include "ui/widgets/TopUIAdaptive.h"

#include <algorithm>

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace lc {

void TopUIAdaptive::Apply() {
    auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
    viewSize = canvas ? canvas->ScreenSize() : engine::Vec2{750, 1334};
    float shortSide = std::min(viewSize.x, viewSize.y);
    viewRate = shortSide > 0 ? std::max(viewSize.x, viewSize.y) / shortSide : 0.0f;
    engine::Node* target = targetRect.Get();
    if (!target) return;
    auto& rt = target->Rect();
    rt.SetAnchors({rt.AnchorMin().x, 1.0f}, {rt.AnchorMax().x, 1.0f});
    rt.SetPivot({rt.Pivot().x, 1.0f});
    rt.SetAnchoredPosition({rt.AnchoredPosition().x, 0.0f});
    rt.SetSizeDelta(
        {rt.SizeDelta().x, viewRate >= needAdaptiveRate ? needAdaptiveHeight_1 : needAdaptiveHeight_0});
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<TopUIAdaptive>(
    "TopUIAdaptive", {{"targetRect", TemplateProps::Ref(&TopUIAdaptive::targetRect)},
                      {"needAdaptiveRate", TemplateProps::Num(&TopUIAdaptive::needAdaptiveRate)},
                      {"needAdaptiveHeight_0", TemplateProps::Num(&TopUIAdaptive::needAdaptiveHeight_0)},
                      {"needAdaptiveHeight_1", TemplateProps::Num(&TopUIAdaptive::needAdaptiveHeight_1)}});
}

}  // namespace lc
