#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "core/TypeName.h"
#include "core/scene/ComponentSingleton.h"
#include "core/scene/TemplateProps.h"

namespace lc {

// Screen classes by name. Registering a screen makes its class a widget type that templates
// can name ({"type": "UIPrompt", ...} on the template's root node), so AssetManager.Open<T>
// instantiates PrefabPath/<name> and gets the class attached.
class ScreenRegistry {
  public:
    static ScreenRegistry& Instance();

    // shipped = the game's own screens, each expected to have a template in the template
    // folder (tests register helper screens with shipped = false).
    // makeProps runs when the type joins the template registry (may use TemplateProps::Inherit).
    template <class T>
    bool AddLazy(const std::string& name, std::function<TemplateProps::Props()> makeProps,
                 bool shipped = true) {
        TemplateProps::RegisterLazy<T>(name, std::move(makeProps));
        names_[std::type_index(typeid(T))] = name;
        shipped_[name] = shipped;
        return true;
    }
    template <class T>
    bool Add(const std::string& name, TemplateProps::Props props = {}, bool shipped = true) {
        return AddLazy<T>(
            name, [props] { return props; }, shipped);
    }
    // The name T was registered under; an unregistered T is registered by its class name
    // (without template properties of its own).
    template <class T>
    std::string NameOf() {
        auto it = names_.find(std::type_index(typeid(T)));
        if (it != names_.end()) return it->second;
        std::string name = ShortTypeName(TypeName<T>());
        Add<T>(name, {}, false);
        return name;
    }
    bool Has(const std::string& name) const { return shipped_.count(name) > 0; }
    // The game's own screens, sorted by name.
    std::vector<std::string> ShippedNames() const;

  private:
    std::map<std::type_index, std::string> names_;
    std::map<std::string, bool> shipped_;
};

}  // namespace lc

// In the screen's .cpp: LC_REGISTER_SCREEN(UIPrompt) or LC_REGISTER_SCREEN(UIPrompt, props).
#define LC_REGISTER_SCREEN(Class, ...)                                                  \
    namespace {                                                                         \
    [[maybe_unused]] const bool lcScreenRegistered_##Class =                            \
        ::lc::ScreenRegistry::Instance().Add<Class>(#Class __VA_OPT__(, ) __VA_ARGS__); \
    }
