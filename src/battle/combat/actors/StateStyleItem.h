#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "roles/RoleStatusData.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

// One status icon under a fighter's "statusParent"; its name is the status type ("1001").
// The child "imgCD" drains from full to empty over the status's duration, then the icon hides.
class StateStyleItem {
  public:
    explicit StateStyleItem(engine::Node* widget);

    engine::Node* gameObject = nullptr;
    engine::Image* imgCD = nullptr;
    std::shared_ptr<RoleStatusData> roleStatusData;
    engine::Tween::Ptr tweenerCore_CD_Anm;

    void SetActive(bool isActive);
    // Restarts the drain for this status (a second status of the type shares the icon).
    void SetData(const std::shared_ptr<RoleStatusData>& data);
};

}  // namespace lc
