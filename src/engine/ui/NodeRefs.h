#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc::engine {

// Re-points a reference into a copied subtree (for Component::RemapReferences); references to
// nodes outside the copy stay as they are.
inline void RemapRef(NodeRef& ref, const NodeMap& map) {
    Node* n = ref.Get();
    if (!n) return;
    auto it = map.find(n);
    if (it != map.end()) ref = it->second->Ref();
}

}  // namespace lc::engine
