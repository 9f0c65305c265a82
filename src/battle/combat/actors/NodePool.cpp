#include "battle/combat/actors/NodePool.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace lc {

NodePool::NodePool(const engine::Node* prototype) {
    if (prototype) prototype_ = prototype->Ref();
}

engine::Node* NodePool::Get(engine::Node* parent) {
    while (!idle_.empty()) {
        engine::Node* node = idle_.back().Get();
        idle_.pop_back();
        if (!node) continue;
        if (node->Parent() != parent) node->SetParent(parent);
        node->SetActive(true);
        return node;
    }
    const engine::Node* proto = prototype_.Get();
    if (!proto || !parent) return nullptr;
    auto copy = proto->Clone();
    copy->SetActive(true);
    return parent->AddChild(std::move(copy));
}

void NodePool::Release(engine::Node* node) {
    if (!node) return;
    node->SetActive(false);
    auto same = [node](const engine::NodeRef& r) { return r.Get() == node; };
    if (std::none_of(idle_.begin(), idle_.end(), same)) idle_.push_back(node->Ref());
}

}  // namespace lc
