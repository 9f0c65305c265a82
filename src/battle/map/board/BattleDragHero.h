#pragma once

#include <functional>
#include <memory>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {
class Image;
class Tween;
}  // namespace lc::engine

namespace lc {

// The drag gesture on the board's hero token: the fight marker follows the finger, and the
// board hears when a drag starts or ends and which monster it was dropped on.
class BattleDragHero : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
  public:
    static constexpr const char* kMarkerPath = "dragPkStyle";
    static constexpr const char* kMonsterTag = "Monster";

    engine::NodeRef dragPkStyle;  // the fight marker; visible = busy
    std::function<void(bool)> onDragStartOrEnd;
    std::function<void(engine::Node*)> onDragToMonster;
    bool isStartDrag = false;
    // Panels over the board (the speed panel) that take the token's drags while shown.
    static inline int dragBlockers = 0;
    // Until a first drag since the program started, the token pulses to show where to begin.
    static inline bool hasDragged = false;

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    engine::Node* Marker() const { return dragPkStyle.Get(); }
    bool IsMarkerShown() const;
    void HideMarker();
    // The first node under the pointer tagged "Monster" (itself or an ancestor of a hit).
    static engine::Node* FindMonsterUnder(engine::PointerEvent& e);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The token lets rays through while dragged, so the cells under the finger hear it.
    void SetTokenRaycast(bool on);
    void StopCue();
    std::shared_ptr<engine::Tween> cue_;
    engine::Vec2 restScale_{1.0f, 1.0f};
};

}  // namespace lc
