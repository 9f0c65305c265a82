#pragma once

#include "ui/widgets/ItemBase.h"

namespace lc::engine {
class Button;
class RectTransform;
}  // namespace lc::engine

namespace lc {

// A row whose root may be a button: its click listeners are replaced by OnClick_btnItem.
class ItemBaseUI : public ItemBase {
  public:
    engine::RectTransform* rectTransform = nullptr;
    engine::Button* btn = nullptr;

    void InitFind(engine::Node* root) override;
    virtual void AddItemClickEvent();
    virtual void OnClick_btnItem() {}
};

}  // namespace lc
