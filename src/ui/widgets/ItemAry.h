#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/widgets/ItemBase.h"

namespace lc {

// Turns the children of a container into rows of type T (one per child, in order) and grows
// the list by copying the first row. The container needs at least one child to grow.
template <class T>
class ItemAry {
    static_assert(std::is_base_of_v<ItemBase, T>, "rows derive from ItemBase");

  public:
    explicit ItemAry(engine::Node* parentNode) : parent(parentNode) { CreateItems(parentNode); }
    virtual ~ItemAry() = default;
    ItemAry(const ItemAry&) = delete;
    ItemAry& operator=(const ItemAry&) = delete;

    engine::Node* parent = nullptr;
    std::vector<std::unique_ptr<T>> items;

    virtual void SetActiveAll(bool isActive) {
        for (auto& item : items) item->SetActive(isActive);
    }

    virtual void CreateItems(engine::Node* parentNode) {
        items.clear();
        if (!parentNode) return;
        for (size_t i = 0; i < parentNode->ChildCount(); ++i) Append(parentNode->Child(i));
    }

    // Copies (hidden) of the first row until there are count rows.
    void UpdateItemCount(size_t count) {
        if (items.empty() || !parent || !items.front()->gameObject) return;
        while (items.size() < count) {
            engine::Node* first = items.front()->gameObject;
            engine::Node* copy = parent->AddChild(first->Clone());
            copy->SetName(first->Name() + "_" + std::to_string(items.size()));
            copy->SetActive(false);
            Append(copy);
        }
    }

    // Row index, growing the list three rows at a time until it exists; null for an empty list.
    T* GetItem(size_t index) {
        while (index >= items.size()) {
            size_t before = items.size();
            UpdateItemCount(before + 3);
            if (items.size() == before) return nullptr;
        }
        return items[index].get();
    }

    // The first row not visible in the hierarchy, or null.
    T* GetActiveFalseItem() {
        for (auto& item : items)
            if (item->gameObject && !item->gameObject->ActiveInHierarchy()) return item.get();
        return nullptr;
    }

    size_t Count() const { return items.size(); }

  private:
    void Append(engine::Node* node) {
        auto item = std::make_unique<T>();
        item->InitFind(node);
        items.push_back(std::move(item));
    }
};

}  // namespace lc
