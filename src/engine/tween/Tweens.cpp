#include "engine/tween/Tweens.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace lc::engine {

namespace {

Tween::Ptr Register(Tween::Ptr t, Node* target) {
    if (target) t->SetTarget(target);
    TweenManager::Instance().Add(t);
    return t;
}

// A tween between a captured start value and `to`; get/set read and write the property.
// With a component, nothing is touched once that component is gone.
template <class V, class Get, class Set, class Mix>
Tween::Ptr Between(Node* target, V to, float duration, Get get, Set set, Mix mix,
                   const Component* owner = nullptr) {
    auto from = std::make_shared<V>();
    std::weak_ptr<const void> life = owner ? owner->Token() : std::weak_ptr<const void>();
    bool guarded = owner != nullptr;
    auto start = [from, get, life, guarded] {
        if (!guarded || !life.expired()) *from = get();
    };
    auto apply = [from, to, set, mix, life, guarded](float t) {
        if (!guarded || !life.expired()) set(mix(*from, to, t));
    };
    return Register(std::make_shared<Tweener>(duration, start, apply), target);
}

Vec2 MixVec(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
float MixFloat(float a, float b, float t) {
    return a + (b - a) * t;
}
engine::Color MixColor(engine::Color a, engine::Color b, float t) {
    return {MixFloat(a.r, b.r, t), MixFloat(a.g, b.g, t), MixFloat(a.b, b.b, t), MixFloat(a.a, b.a, t)};
}

}  // namespace

Tween::Ptr Tweens::LocalMove(Node* n, Vec2 to, float d) {
    return Between(
        n, to, d, [n] { return n->Rect().LocalPosition(); }, [n](Vec2 v) { n->Rect().SetLocalPosition(v); },
        MixVec);
}

Tween::Ptr Tweens::Move(Node* n, Vec2 to, float d) {
    return Between(
        n, to, d, [n] { return n->Rect().WorldPosition(); }, [n](Vec2 v) { n->Rect().SetWorldPosition(v); },
        MixVec);
}

Tween::Ptr Tweens::AnchorPos(Node* n, Vec2 to, float d) {
    return Between(
        n, to, d, [n] { return n->Rect().AnchoredPosition(); },
        [n](Vec2 v) { n->Rect().SetAnchoredPosition(v); }, MixVec);
}

Tween::Ptr Tweens::Scale(Node* n, Vec2 to, float d) {
    return Between(
        n, to, d, [n] { return n->Rect().LocalScale(); }, [n](Vec2 v) { n->Rect().SetLocalScale(v); },
        MixVec);
}

Tween::Ptr Tweens::Rotate(Node* n, float deg, float d) {
    return Between(
        n, deg, d, [n] { return n->Rect().LocalRotation(); }, [n](float v) { n->Rect().SetLocalRotation(v); },
        MixFloat);
}

Tween::Ptr Tweens::Color(Graphic* g, engine::Color to, float d) {
    return Between(
        g->GetNode(), to, d, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, MixColor, g);
}

Tween::Ptr Tweens::Fade(Graphic* g, float a, float d) {
    return Between(
        g->GetNode(), a, d, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, MixFloat, g);
}

Tween::Ptr Tweens::Fade(CanvasGroup* g, float a, float d) {
    return Between(
        g->GetNode(), a, d, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, MixFloat, g);
}

Tween::Ptr Tweens::FillAmount(Image* img, float to, float d) {
    return Between(
        img->GetNode(), to, d, [img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; },
        MixFloat, img);
}

Tween::Ptr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    return Between(static_cast<Node*>(nullptr), to, d, getter, setter, MixFloat);
}

Tween::Ptr Tweens::Float(float from, float to, float d, std::function<void(float)> setter) {
    return Between(
        static_cast<Node*>(nullptr), to, d, [from] { return from; }, setter, MixFloat);
}

Tween::Ptr Tweens::DelayedCall(float seconds, std::function<void()> fn) {
    auto seq = NewSequence();
    seq->AppendInterval(seconds).AppendCallback(std::move(fn));
    return seq;
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto seq = std::make_shared<Sequence>();
    TweenManager::Instance().Add(seq);
    return seq;
}

}  // namespace lc::engine
