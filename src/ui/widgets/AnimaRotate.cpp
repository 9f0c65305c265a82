#include "ui/widgets/AnimaRotate.h"

#include <cmath>
#include <numbers>

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"

namespace lc {

void AnimaRotate::Awake() {
    baseScale_ = GetNode()->Rect().LocalScale();
    angles_.z = GetNode()->Rect().LocalRotation();
}

void AnimaRotate::Update(float dt) {
    time += dt;
    angles_.x = std::fmod(angles_.x + animaSpeed.x * dt, 360.0f);
    angles_.y = std::fmod(angles_.y + animaSpeed.y * dt, 360.0f);
    angles_.z = std::fmod(angles_.z + animaSpeed.z * dt, 360.0f);
    auto& rt = GetNode()->Rect();
    constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
    rt.SetLocalRotation(angles_.z);
    rt.SetLocalScale({baseScale_.x * std::cos(angles_.y * kRad), baseScale_.y * std::cos(angles_.x * kRad)});
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<AnimaRotate>(
    "AnimaRotate",
    {{"animaSpeed", engine::TemplateRegistry::Prop<AnimaRotate>(
                        [](AnimaRotate& a, const TemplateProps::json& v, engine::TemplateContext& ctx) {
                            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
                                !v[2].is_number()) {
                                ctx.Error("expected [x, y, z] degrees per second");
                                return;
                            }
                            a.animaSpeed = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
                        })}});
}

}  // namespace lc
