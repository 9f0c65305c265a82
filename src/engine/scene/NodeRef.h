#pragma once

#include <memory>

namespace lc::engine {

class Node;

// A weak reference to a node: Get() is null once the node is gone or marked for destruction.
// Tweens, timers and callbacks hold these instead of raw pointers.
class NodeRef {
  public:
    NodeRef() = default;
    Node* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Node* operator->() const { return Get(); }

    struct Life {  // shared by a node and its references; node is null once freed
        Node* node = nullptr;
    };

  private:
    friend class Node;
    explicit NodeRef(std::shared_ptr<Life> life) : life_(std::move(life)) {}
    std::shared_ptr<Life> life_;
};

}  // namespace lc::engine
