#include "engine/scene/BoundFields.h"

#include <algorithm>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace lc::engine {

namespace {

struct TypeFields {
    std::vector<BoundFields::Field> all;
    std::vector<BoundFields::Refs> refs;  // of the fields that hold references
};

std::unordered_map<std::type_index, TypeFields>& Types() {
    static std::unordered_map<std::type_index, TypeFields> types;
    return types;
}

const TypeFields* Find(std::type_index type) {
    auto it = Types().find(type);
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace

void BoundFields::Add(std::type_index type, std::vector<Field> fields) {
    TypeFields& t = Types()[type];
    for (Field& f : fields) {
        auto same =
            std::find_if(t.all.begin(), t.all.end(), [&](const Field& g) { return g.name == f.name; });
        if (same != t.all.end())
            *same = std::move(f);
        else
            t.all.push_back(std::move(f));
    }
    t.refs.clear();
    for (const Field& f : t.all)
        if (f.refs) t.refs.push_back(f.refs);
}

const std::vector<BoundFields::Field>& BoundFields::Of(std::type_index type) {
    static const std::vector<Field> none;
    const TypeFields* t = Find(type);
    return t ? t->all : none;
}

std::vector<NodeRef*> BoundFields::References(Component& c) {
    std::vector<NodeRef*> out;
    if (const TypeFields* t = Find(typeid(c)))
        for (const Refs& refs : t->refs) refs(c, out);
    return out;
}

void BoundFields::Remap(Component& c, const NodeMap& map) {
    const TypeFields* t = Find(typeid(c));
    if (!t || t->refs.empty()) return;
    for (NodeRef* ref : References(c)) {
        Node* n = ref->Get();
        if (!n) continue;
        if (auto it = map.find(n); it != map.end()) *ref = it->second->Ref();
    }
}

void BoundFields::CopyAll(std::type_index type, const Component& from, Component& to) {
    to.CopySettings(from);
    for (const Field& f : Of(type)) {
        if (f.copy)
            f.copy(to, from);
        else
            Log::Error(std::string("a copy leaves template field \"") + f.name + "\" at its default");
    }
}

}  // namespace lc::engine
