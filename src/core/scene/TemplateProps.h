#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/TemplateContext.h"
#include "engine/res/TemplateReaders.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Color.h"

namespace lc {

// Template property readers for game widgets and screens (the engine's, plus node lists and
// reuse of an engine type's properties) and registration of game component types.
class TemplateProps : public engine::TemplateReaders {
  public:
    using Props = std::map<std::string, Reader>;
    using Ctx = engine::TemplateContext;

    // A list of node paths.
    template <class T>
    static Reader Refs(std::vector<engine::NodeRef> T::*m) {
        return engine::TemplateRegistry::Bound(
            m,
            [m](T& c, const json& v, Ctx& ctx) {
                if (!v.is_array()) {
                    ctx.Error("expected a list of node paths");
                    return;
                }
                (c.*m).assign(v.size(), engine::NodeRef());
                for (size_t i = 0; i < v.size(); ++i) ctx.NodeReference(v[i], (c.*m)[i]);
            },
            [](std::vector<engine::NodeRef>& refs, std::vector<engine::NodeRef*>& out) {
                for (engine::NodeRef& ref : refs) out.push_back(&ref);
            });
    }
    // A list of texts (clip or sprite names).
    template <class T>
    static Reader Strs(std::vector<std::string> T::*m) {
        return engine::TemplateRegistry::Member(m, [m](T& c, const json& v, Ctx& ctx) {
            if (!v.is_array()) {
                ctx.Error("expected a list of texts");
                return;
            }
            (c.*m).clear();
            for (const auto& e : v)
                if (auto s = ctx.String(e)) (c.*m).push_back(*s);
        });
    }
    // An easing curve by name ("Linear", "OutBack", ...).
    template <class T>
    static Reader EaseOf(engine::Ease T::*m) {
        return engine::TemplateRegistry::Member(m, [m](T& c, const json& v, Ctx& ctx) {
            auto e = v.is_string() ? engine::Easing::FromName(v.get<std::string>()) : std::nullopt;
            if (e)
                c.*m = *e;
            else
                ctx.Error("expected an easing name such as \"OutBack\"");
        });
    }
    // The properties an engine type already reads (a game widget derived from it reuses them).
    static Props Inherit(const std::string& engineType) {
        const auto* t = engine::TemplateRegistry::Instance().Find(engineType);
        return t ? t->properties : Props{};
    }
    static Props Merge(Props a, const Props& b) {
        for (const auto& [k, v] : b) a[k] = v;
        return a;
    }
    // Registers component type T under name. Safe from static initialisers: the type joins the
    // template registry at the next ApplyPending (the screen manager and the template test call
    // it before loading templates), so makeProps may use Inherit.
    template <class T>
    static bool RegisterLazy(const std::string& name, std::function<Props()> makeProps) {
        Enqueue(engine::TemplateRegistry::Type::Of<T>(name), std::move(makeProps));
        return true;
    }
    template <class T>
    static bool Register(const std::string& name, Props props = {}) {
        return RegisterLazy<T>(name, [props] { return props; });
    }
    static void ApplyPending();

  private:
    static void Enqueue(engine::TemplateRegistry::Type type, std::function<Props()> makeProps);
};

}  // namespace lc
