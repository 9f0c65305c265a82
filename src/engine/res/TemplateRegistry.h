#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace lc::engine {

class Component;
class TemplateContext;

// The component types a template may name, each with the properties it accepts. The engine's
// widgets are registered on first use; game code registers its own widgets and screens with
// Register before loading templates.
class TemplateRegistry {
  public:
    using Reader = std::function<void(Component&, const nlohmann::ordered_json&, TemplateContext&)>;
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::map<std::string, Reader> properties;
    };

    static TemplateRegistry& Instance();

    void Register(Type type);  // replaces a type of the same name
    const Type* Find(const std::string& name) const;

    // Helper for registering: a reader for a property of component type T.
    template <class T, class F>
    static Reader Prop(F f) {
        return [f](Component& c, const nlohmann::ordered_json& v, TemplateContext& ctx) {
            f(static_cast<T&>(c), v, ctx);
        };
    }

  private:
    TemplateRegistry();
    std::map<std::string, Type> types_;
};

}  // namespace lc::engine
