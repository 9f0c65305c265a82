#include "ui/widgets/ItemBase.h"

#include "engine/scene/Node.h"

namespace lc {

void ItemBase::InitFind(engine::Node* root) {
    transform = root;
    gameObject = root;
}

void ItemBase::SetActive(bool isActive) {
    if (gameObject) gameObject->SetActive(isActive);
}

}  // namespace lc
