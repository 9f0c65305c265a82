#include "engine/res/TemplateRegistry.h"

#include "engine/res/TemplateWidgets.h"

namespace lc::engine {

TemplateRegistry& TemplateRegistry::Instance() {
    static TemplateRegistry registry;
    return registry;
}

TemplateRegistry::TemplateRegistry() {
    TemplateWidgets::RegisterAll(*this);
}

void TemplateRegistry::Register(Type type) {
    if (type.cls != typeid(void)) {
        std::vector<BoundFields::Field> fields;
        for (const auto& [name, p] : type.properties) fields.push_back({name, p.copy, p.refs});
        BoundFields::Add(type.cls, std::move(fields));
    }
    std::string name = type.name;
    types_[name] = std::move(type);
}

const TemplateRegistry::Type* TemplateRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

}  // namespace lc::engine
