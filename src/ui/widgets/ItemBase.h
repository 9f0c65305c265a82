#pragma once

namespace lc::engine {
class Node;
}

namespace lc {

// One row of a list: the row's node, found once in InitFind.
class ItemBase {
  public:
    virtual ~ItemBase() = default;

    engine::Node* transform = nullptr;
    engine::Node* gameObject = nullptr;

    virtual void InitFind(engine::Node* root);
    virtual void SetActive(bool isActive);
};

}  // namespace lc
