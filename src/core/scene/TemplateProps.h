#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/TemplateContext.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

namespace lc {

// Template property readers for game widgets and screens: a member of component T filled from
// the template value, errors reported through the template context.
class TemplateProps {
  public:
    using Reader = engine::TemplateRegistry::Reader;
    using Props = std::map<std::string, Reader>;
    using json = nlohmann::json;
    using Ctx = engine::TemplateContext;

    template <class T>
    static Reader Num(float T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (auto f = ctx.Float(v)) c.*m = *f;
        });
    }
    template <class T>
    static Reader Whole(int T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (auto i = ctx.Int(v)) c.*m = *i;
        });
    }
    template <class T>
    static Reader Flag(bool T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (auto b = ctx.Bool(v)) c.*m = *b;
        });
    }
    template <class T>
    static Reader Str(std::string T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (auto s = ctx.String(v)) c.*m = *s;
        });
    }
    template <class T>
    static Reader Vec(engine::Vec2 T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (auto p = ctx.Vector(v)) c.*m = *p;
        });
    }
    template <class T>
    static Reader Col(engine::Color T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (auto col = ctx.Colour(v)) c.*m = *col;
        });
    }
    template <class T>
    static Reader Ref(engine::NodeRef T::*m) {
        return engine::TemplateRegistry::Prop<T>(
            [m](T& c, const json& v, Ctx& ctx) { ctx.NodeReference(v, c.*m); });
    }
    // A list of node paths.
    template <class T>
    static Reader Refs(std::vector<engine::NodeRef> T::*m) {
        return engine::TemplateRegistry::Prop<T>([m](T& c, const json& v, Ctx& ctx) {
            if (!v.is_array()) {
                ctx.Error("expected a list of node paths");
                return;
            }
            (c.*m).assign(v.size(), engine::NodeRef());
            for (size_t i = 0; i < v.size(); ++i) ctx.NodeReference(v[i], (c.*m)[i]);
        });
    }
    // An enumeration by name; names in the order of the values.
    template <class T, class E>
    static Reader Pick(E T::*m, std::initializer_list<std::string_view> names) {
        std::vector<std::string> list(names.begin(), names.end());
        return engine::TemplateRegistry::Prop<T>([m, list](T& c, const json& v, Ctx& ctx) {
            if (!v.is_string()) {
                ctx.Error("expected a name");
                return;
            }
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i] == v.get<std::string>()) {
                    c.*m = static_cast<E>(i);
                    return;
                }
            }
            std::string all;
            for (const auto& n : list) all += (all.empty() ? "" : ", ") + n;
            ctx.Error("expected one of " + all);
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
        Enqueue({name, [] { return std::make_unique<T>(); }, {}}, std::move(makeProps));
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
