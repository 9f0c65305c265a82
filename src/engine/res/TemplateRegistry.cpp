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
    std::string name = type.name;
    types_[name] = std::move(type);
}

const TemplateRegistry::Type* TemplateRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

}  // namespace lc::engine
