#include "battle/map/board/BattleDragHero.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace lc {

void BattleDragHero::Awake() {
    if (!dragPkStyle.Get()) {
        if (engine::Node* marker = GetNode()->Find(kMarkerPath)) dragPkStyle = marker->Ref();
    }
}

bool BattleDragHero::IsMarkerShown() const {
    engine::Node* marker = Marker();
    return marker && marker->ActiveSelf();
}

void BattleDragHero::HideMarker() {
    if (engine::Node* marker = Marker()) marker->SetActive(false);
}

void BattleDragHero::SetTokenRaycast(bool on) {
    if (auto* image = GetNode()->GetComponent<engine::Image>()) image->raycastTarget = on;
}

void BattleDragHero::OnBeginDrag(engine::PointerEvent&) {
    engine::Node* marker = Marker();
    if (!marker || IsMarkerShown()) {
        isStartDrag = false;
        return;
    }
    // Pointer positions already arrive in canvas units, so no screen-to-canvas rate is needed.
    marker->Rect().SetWorldPosition(GetNode()->Rect().WorldRect().Center());
    marker->SetActive(true);
    isStartDrag = true;
    SetTokenRaycast(false);
    if (onDragStartOrEnd) onDragStartOrEnd(true);
}

void BattleDragHero::OnDrag(engine::PointerEvent& e) {
    engine::Node* marker = Marker();
    if (!isStartDrag || !marker) return;
    marker->Rect().SetWorldPosition(marker->Rect().WorldPosition() + e.delta);
}

engine::Node* BattleDragHero::FindMonsterUnder(engine::PointerEvent& e) {
    if (!e.system) return nullptr;
    for (engine::Node* hit : e.system->Raycast(e.position)) {
        for (engine::Node* n = hit; n; n = n->Parent()) {
            if (n->Tag() == kMonsterTag) return n;
        }
    }
    return nullptr;
}

void BattleDragHero::OnEndDrag(engine::PointerEvent& e) {
    if (!isStartDrag) return;
    SetTokenRaycast(true);
    engine::Node* monster = FindMonsterUnder(e);
    if (!monster) {
        HideMarker();
    } else if (onDragToMonster) {
        onDragToMonster(monster);
    }
    isStartDrag = false;
    if (onDragStartOrEnd) onDragStartOrEnd(false);
}

}  // namespace lc
