#pragma once

#include <vector>

#include "engine/scene/NodeRef.h"

namespace lc::engine {
class Node;
}

namespace lc {

// Reusable copies of one prototype node (attack and hit effects, default skill effects).
class NodePool {
  public:
    NodePool() = default;
    explicit NodePool(const engine::Node* prototype);

    bool HasPrototype() const { return static_cast<bool>(prototype_); }
    // An idle copy (or a new one) moved under parent and shown; null without a prototype.
    engine::Node* Get(engine::Node* parent);
    // Hides the node and keeps it for the next Get.
    void Release(engine::Node* node);
    size_t IdleCount() const { return idle_.size(); }

  private:
    engine::NodeRef prototype_;
    std::vector<engine::NodeRef> idle_;
};

}  // namespace lc
