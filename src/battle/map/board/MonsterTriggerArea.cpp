#include "battle/map/board/MonsterTriggerArea.h"

namespace lc {

void MonsterTriggerArea::OnPointerEnter(engine::PointerEvent&) {
    if (onEnterArea) onEnterArea(true);
}

void MonsterTriggerArea::OnPointerExit(engine::PointerEvent&) {
    if (onEnterArea) onEnterArea(false);
}

}  // namespace lc
