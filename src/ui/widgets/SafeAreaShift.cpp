#include "ui/widgets/SafeAreaShift.h"

#include <algorithm>

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace lc {

void SafeAreaShift::Awake() {
    placed_ = GetNode()->Rect().AnchoredPosition();
    placedSize_ = GetNode()->Rect().SizeDelta();
}

void SafeAreaShift::Apply() {
    auto* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
    const engine::Vec2 screen = canvas ? canvas->ScreenSize() : engine::Vec2{750, 1334};
    const float shortSide = std::min(screen.x, screen.y);
    const bool tall = shortSide > 0 && std::max(screen.x, screen.y) / shortSide >= tallRate;
    engine::RectTransform& rt = GetNode()->Rect();
    rt.SetAnchoredPosition(placed_);
    rt.SetSizeDelta(placedSize_);
    if (!tall) return;
    if (rt.AnchorMin().y != rt.AnchorMax().y) {
        rt.SetSizeDelta({placedSize_.x, placedSize_.y + shift.y});
        rt.SetAnchoredPosition({placed_.x + shift.x, placed_.y + shift.y * rt.Pivot().y});
    } else {
        rt.SetAnchoredPosition({placed_.x + shift.x, placed_.y + shift.y});
    }
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<SafeAreaShift>(
    "SafeAreaShift", {{"shift", TemplateProps::Vec(&SafeAreaShift::shift)},
                      {"tallRate", TemplateProps::Num(&SafeAreaShift::tallRate)}});
}

}  // namespace lc
