#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/TemplateContext.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

namespace lc::engine {

// Readers for the usual kinds of template property: a member of component T filled from the
// template value, a wrong value reported through the context. For registering widget types.
class TemplateReaders {
  public:
    using Reader = TemplateRegistry::Reader;
    using json = nlohmann::ordered_json;

    template <class T>
    static Reader Num(float T::*m) {
        return TemplateRegistry::Member(m, [m](T& c, const json& v, TemplateContext& ctx) {
            if (auto f = ctx.Float(v)) c.*m = *f;
        });
    }

    template <class T>
    static Reader Whole(int T::*m) {
        return TemplateRegistry::Member(m, [m](T& c, const json& v, TemplateContext& ctx) {
            if (auto i = ctx.Int(v)) c.*m = *i;
        });
    }

    template <class T>
    static Reader Flag(bool T::*m) {
        return TemplateRegistry::Member(m, [m](T& c, const json& v, TemplateContext& ctx) {
            if (auto b = ctx.Bool(v)) c.*m = *b;
        });
    }

    // A switch set through the component's setter, which reacts to the change.
    template <class T>
    static Reader FlagBy(void (T::*set)(bool)) {
        return TemplateRegistry::Prop<T>([set](T& c, const json& v, TemplateContext& ctx) {
            if (auto b = ctx.Bool(v)) (c.*set)(*b);
        });
    }

    template <class T>
    static Reader Str(std::string T::*m) {
        return TemplateRegistry::Member(m, [m](T& c, const json& v, TemplateContext& ctx) {
            if (auto s = ctx.String(v)) c.*m = *s;
        });
    }

    template <class T>
    static Reader Vec(Vec2 T::*m) {
        return TemplateRegistry::Member(m, [m](T& c, const json& v, TemplateContext& ctx) {
            if (auto p = ctx.Vector(v)) c.*m = *p;
        });
    }

    template <class T>
    static Reader Col(Color T::*m) {
        return TemplateRegistry::Member(m, [m](T& c, const json& v, TemplateContext& ctx) {
            if (auto col = ctx.Colour(v)) c.*m = *col;
        });
    }

    template <class T>
    static Reader Ref(NodeRef T::*m) {
        return TemplateRegistry::Bound(
            m, [m](T& c, const json& v, TemplateContext& ctx) { ctx.NodeReference(v, c.*m); },
            [](NodeRef& ref, std::vector<NodeRef*>& out) { out.push_back(&ref); });
    }

    template <class T, class E>
    static Reader Pick(E T::*m, std::initializer_list<std::string_view> names) {
        std::vector<std::string_view> list(names);
        return TemplateRegistry::Member(m, [m, list](T& c, const json& v, TemplateContext& ctx) {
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
            for (auto n : list) all += (all.empty() ? "" : ", ") + std::string(n);
            ctx.Error("expected one of " + all);
        });
    }
};

}  // namespace lc::engine
