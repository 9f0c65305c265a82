#pragma once

#include <functional>
#include <memory>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace lc {

// Pointer area on the enemy part of a monster or boss cell: tells the board when a finger
// enters (true) or leaves (false) the cell. A hidden enemy part (killed) no longer reports.
class MonsterTriggerArea : public engine::Component,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler {
  public:
    std::function<void(bool)> onEnterArea;

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void OnPointerEnter(engine::PointerEvent& e) override;
    void OnPointerExit(engine::PointerEvent& e) override;
};

}  // namespace lc
