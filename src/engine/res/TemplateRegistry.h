#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/BoundFields.h"

namespace lc::engine {

class Component;
class TemplateContext;

// The component types a template may name, each with the properties it accepts. The engine's
// widgets are registered on first use; game code registers its own widgets and screens with
// Register before loading templates.
class TemplateRegistry {
  public:
    using Read = std::function<void(Component&, const nlohmann::ordered_json&, TemplateContext&)>;
    // One property: how the template sets it and, when it is a member, how a copy takes it over
    // and which node references it holds (the type's BoundFields).
    struct Reader {
        Read read;
        BoundFields::Copy copy;
        BoundFields::Refs refs;

        Reader() = default;
        template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Reader> &&
                 std::invocable<F&, Component&, const nlohmann::ordered_json&, TemplateContext&>) Reader(F f)
            : read(std::move(f)) {}
        void operator()(Component& c, const nlohmann::ordered_json& v, TemplateContext& ctx) const {
            read(c, v, ctx);
        }
    };
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::map<std::string, Reader> properties;
        std::type_index cls = typeid(void);  // the class create makes

        template <class T>
        static Type Of(std::string name, std::map<std::string, Reader> properties = {}) {
            return {std::move(name), [] { return std::make_unique<T>(); }, std::move(properties), typeid(T)};
        }
    };

    static TemplateRegistry& Instance();

    // Replaces a type of the same name; the properties join the class's BoundFields.
    void Register(Type type);
    const Type* Find(const std::string& name) const;
    const std::map<std::string, Type>& Types() const { return types_; }

    // Helper for registering: a reader for a property of component type T.
    template <class T, class F>
    static Reader Prop(F f) {
        return Read([f](Component& c, const nlohmann::ordered_json& v, TemplateContext& ctx) {
            f(static_cast<T&>(c), v, ctx);
        });
    }
    // A reader of member m of T: a copy takes m over.
    template <class T, class M, class F>
    static Reader Member(M T::*m, F f) {
        Reader r = Prop<T>(std::move(f));
        r.copy = [m](Component& to, const Component& from) {
            static_cast<T&>(to).*m = static_cast<const T&>(from).*m;
        };
        return r;
    }
    // A member holding node references, which list(member, out) appends to out.
    template <class T, class M, class F, class L>
    static Reader Bound(M T::*m, F f, L list) {
        Reader r = Member(m, std::move(f));
        r.refs = [m, list](Component& c, std::vector<NodeRef*>& out) { list(static_cast<T&>(c).*m, out); };
        return r;
    }

  private:
    TemplateRegistry();
    std::map<std::string, Type> types_;
};

}  // namespace lc::engine
