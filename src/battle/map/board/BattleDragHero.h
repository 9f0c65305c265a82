#pragma once

#include <functional>
#include <memory>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc::engine {
class Image;
}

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

  private:
    // The token lets rays through while dragged, so the cells under the finger hear it.
    void SetTokenRaycast(bool on);
};

}  // namespace lc
