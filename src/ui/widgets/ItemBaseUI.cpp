#include "ui/widgets/ItemBaseUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace lc {

void ItemBaseUI::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    rectTransform = root ? &root->Rect() : nullptr;
    btn = root ? root->GetComponent<engine::Button>() : nullptr;
    AddItemClickEvent();
}

void ItemBaseUI::AddItemClickEvent() {
    if (!btn) return;
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([this] { OnClick_btnItem(); });
}

}  // namespace lc
