#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc::engine {

// The members a component type's template sets, by C++ type: how a copy takes each one over and
// which node references it holds. Registering the type for templates fills it in, so a member
// is declared once, in the registration, and a clone re-points every listed reference into
// the copy.
class BoundFields {
  public:
    using Copy = std::function<void(Component& to, const Component& from)>;
    using Refs = std::function<void(Component&, std::vector<NodeRef*>&)>;
    struct Field {
        std::string name;
        Copy copy;  // null when the table cannot copy it (a setter, say)
        Refs refs;  // null when it holds no node reference
    };

    // Adds the fields of a type; a field of a name already listed is replaced.
    static void Add(std::type_index type, std::vector<Field> fields);
    static const std::vector<Field>& Of(std::type_index type);
    // Every node reference the fields of c's type hold.
    static std::vector<NodeRef*> References(Component& c);
    // After a subtree copy: re-points c's references to nodes of the copied subtree; references
    // to nodes outside it stay as they are.
    static void Remap(Component& c, const NodeMap& map);

    // Implements Clone() for a type whose template members are all a copy keeps: a new T with
    // the component's settings and every field of T; everything else starts fresh.
    template <class T>
    static std::unique_ptr<Component> Clone(const T& self) {
        auto copy = std::make_unique<T>();
        CopyAll(typeid(T), self, *copy);
        return copy;
    }

  private:
    static void CopyAll(std::type_index type, const Component& from, Component& to);
};

}  // namespace lc::engine
