#include "engine/scene/NodeRef.h"

#include "engine/scene/Node.h"

namespace lc::engine {

Node* NodeRef::Get() const {
    Node* n = life_ ? life_->node : nullptr;
    return n && !n->IsDestroyed() ? n : nullptr;
}

}  // namespace lc::engine
