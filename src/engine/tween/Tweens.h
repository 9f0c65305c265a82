#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace lc::engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

// Factories for the usual tweens. Each is registered with TweenManager::Instance(), targets the
// node it changes (so it dies with the node), and starts from the value found when it first runs.
class Tweens {
  public:
    static Tween::Ptr LocalMove(Node* node, Vec2 to, float duration);
    static Tween::Ptr Move(Node* node, Vec2 worldTo, float duration);
    static Tween::Ptr AnchorPos(Node* node, Vec2 to, float duration);
    static Tween::Ptr Scale(Node* node, Vec2 to, float duration);
    static Tween::Ptr Scale(Node* node, float to, float duration) {
        return Scale(node, Vec2{to, to}, duration);
    }
    static Tween::Ptr Rotate(Node* node, float degrees, float duration);
    static Tween::Ptr Color(Graphic* graphic, engine::Color to, float duration);
    static Tween::Ptr Fade(Graphic* graphic, float alpha, float duration);
    static Tween::Ptr Fade(CanvasGroup* group, float alpha, float duration);
    static Tween::Ptr FillAmount(Image* image, float to, float duration);
    // A plain number: from getter's value when it starts to `to`.
    static Tween::Ptr To(std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration);
    static Tween::Ptr Float(float from, float to, float duration, std::function<void(float)> setter);
    static Tween::Ptr DelayedCall(float seconds, std::function<void()> fn);
    static std::shared_ptr<Sequence> NewSequence();
};

}  // namespace lc::engine
