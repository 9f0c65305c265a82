#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace lc::engine {

float Canvas::ComputeScaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * match);
}

void Canvas::SetScreenSize(Vec2 pixels) {
    screen_ = pixels;
    scale_ = ComputeScaleFactor(screen_, referenceResolution, match);
    ApplyRect();
}

Vec2 Canvas::CanvasSize() const {
    return {screen_.x / scale_, screen_.y / scale_};
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) const {
    return {pixel.x / scale_, (screen_.y - pixel.y) / scale_};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    return {canvas.x * scale_, screen_.y - canvas.y * scale_};
}

void Canvas::Awake() {
    SetScreenSize(screen_);
}

void Canvas::ApplyRect() {
    if (!GetNode()) return;
    RectTransform& rt = GetNode()->Rect();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({0, 0});
    rt.SetLocalScale({1, 1});
    rt.SetSizeDelta(CanvasSize());
}

}  // namespace lc::engine
