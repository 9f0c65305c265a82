#include "battle/map/board/BattleDragHero.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace lc {

void BattleDragHero::Awake() {
    if (!dragPkStyle.Get()) {
        if (engine::Node* marker = GetNode()->Find(kMarkerPath)) dragPkStyle = marker->Ref();
    }
}

namespace {
constexpr float kCueScale = 1.1f;
constexpr float kCueSeconds = 0.3f;
}  // namespace

void BattleDragHero::OnEnable() {
    if (hasDragged || cue_) return;
    restScale_ = GetNode()->Rect().LocalScale();
    cue_ = engine::Tweens::Scale(GetNode(), kCueScale * restScale_.x, kCueSeconds);
    cue_->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void BattleDragHero::OnDisable() {
    StopCue();
}

void BattleDragHero::StopCue() {
    if (!cue_) return;
    cue_->Kill();
    cue_.reset();
    GetNode()->Rect().SetLocalScale(restScale_);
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
    if (!marker || IsMarkerShown() || dragBlockers > 0) {
        isStartDrag = false;
        return;
    }
    // Pointer positions already arrive in canvas units, so no screen-to-canvas rate is needed.
    marker->Rect().SetWorldPosition(GetNode()->Rect().WorldRect().Center());
    marker->SetActive(true);
    isStartDrag = true;
    hasDragged = true;
    StopCue();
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
