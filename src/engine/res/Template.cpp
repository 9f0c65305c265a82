#include "engine/res/Template.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonLimits.h"
#include "engine/res/TemplateContext.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/Node.h"

namespace lc::engine {

namespace {

using json = nlohmann::ordered_json;

struct Preset {
    std::string_view name;
    Vec2 min, max, pivot;
};

// Anchor shortcuts: corners and edges also move the pivot there, so "pos" is an inset.
constexpr Preset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}, {1, 0}},
    {"topStretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottomStretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"leftStretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"rightStretch", {1, 0}, {1, 1}, {1, 0.5f}},
    {"middleStretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"centerStretch", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

class Reader {
  public:
    Reader(TemplateContext& ctx) : ctx_(ctx) {}

    std::unique_ptr<Node> ReadNode(const json& j, const std::string& parentPath) {
        std::string name =
            j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        auto node = std::make_unique<Node>(name);
        ctx_.At(node.get(), path, "");
        if (!j.is_object()) {
            ctx_.Error("a node must be an object");
            return node;
        }
        if (name.empty()) ctx_.Error("a node needs a \"name\"");
        if (name.find('/') != std::string::npos) ctx_.Error("a node name cannot hold '/'");
        for (const auto& [key, value] : j.items()) {
            ctx_.At(node.get(), path, key);
            if (key == "name") continue;
            if (key == "active") {
                if (auto b = ctx_.Bool(value)) node->SetActive(*b);
            } else if (key == "tag") {
                if (auto s = ctx_.String(value)) node->SetTag(*s);
            } else if (key == "rect") {
                ReadRect(value, node->Rect());
            } else if (key == "widgets") {
                ReadWidgets(value, *node, path);
            } else if (key == "children") {
                ReadChildren(value, *node, path);
            } else {
                ctx_.Error("unknown key");
            }
        }
        return node;
    }

  private:
    void ReadChildren(const json& list, Node& node, const std::string& path) {
        if (!list.is_array()) {
            ctx_.Error("\"children\" must be a list");
            return;
        }
        for (const auto& child : list) {
            auto c = ReadNode(child, path);
            for (size_t i = 0; i < node.ChildCount(); ++i) {
                if (node.Child(i)->Name() == c->Name()) {
                    ctx_.At(c.get(), path + "/" + c->Name(), "");
                    ctx_.Error("two children share this name");
                }
            }
            node.AddChild(std::move(c));
        }
    }

    void ReadRect(const json& r, RectTransform& rt) {
        if (!r.is_object()) {
            ctx_.Error("\"rect\" must be an object");
            return;
        }
        if (r.contains("anchor")) {
            auto name = ctx_.String(r["anchor"]);
            const Preset* found = nullptr;
            for (const Preset& p : kPresets) {
                if (name && p.name == *name) found = &p;
            }
            if (found) {
                rt.SetAnchors(found->min, found->max);
                rt.SetPivot(found->pivot);
                if (found->name == "stretch") rt.SetSizeDelta({0, 0});
            } else if (name) {
                ctx_.Error("unknown anchor \"" + *name + "\"");
            }
        }
        for (const auto& [key, v] : r.items()) {
            if (key == "anchor") continue;
            using Setter = void (RectTransform::*)(Vec2);
            Setter field = key == "anchorMin"   ? &RectTransform::SetAnchorMin
                           : key == "anchorMax" ? &RectTransform::SetAnchorMax
                           : key == "pivot"     ? &RectTransform::SetPivot
                           : key == "pos"       ? &RectTransform::SetAnchoredPosition
                           : key == "size"      ? &RectTransform::SetSizeDelta
                           : key == "scale"     ? &RectTransform::SetLocalScale
                                                : nullptr;
            if (field) {
                if (auto p = ctx_.Vector(v)) (rt.*field)(*p);
            } else if (key == "rotation") {
                if (auto f = ctx_.Float(v)) rt.SetLocalRotation(*f);
            } else {
                ctx_.Error("unknown rect key \"" + key + "\"");
            }
        }
    }

    void ReadWidgets(const json& list, Node& node, const std::string& path) {
        if (!list.is_array()) {
            ctx_.Error("\"widgets\" must be a list");
            return;
        }
        for (const auto& w : list) {
            ctx_.At(&node, path, "widgets");
            if (!w.is_object() || !w.contains("type") || !w["type"].is_string()) {
                ctx_.Error("a widget needs a \"type\"");
                continue;
            }
            std::string type = w["type"].get<std::string>();
            const TemplateRegistry::Type* t = TemplateRegistry::Instance().Find(type);
            if (!t) {
                ctx_.Error("unknown widget type \"" + type + "\"");
                continue;
            }
            Component* c = node.AddComponent(t->create());
            for (const auto& [key, value] : w.items()) {
                if (key == "type") continue;
                ctx_.At(&node, path, type + "." + key);
                auto prop = t->properties.find(key);
                if (prop == t->properties.end()) {
                    ctx_.Error("unknown property");
                    continue;
                }
                const std::size_t bound = ctx_.PendingCount();
                prop->second(*c, value, ctx_);
                CheckDeclared(prop->second, *c, bound);
            }
            ctx_.At(&node, path, type);
            ctx_.RunAfterWidget();
        }
    }

    // A node reference the property does not declare would still point into the template
    // after a copy, so it is an error here rather than a stale pointer later.
    void CheckDeclared(const TemplateRegistry::Reader& prop, Component& c, std::size_t bound) {
        std::vector<NodeRef*> declared;
        if (prop.refs) prop.refs(c, declared);
        for (NodeRef* field : ctx_.PendingFields(bound))
            if (std::find(declared.begin(), declared.end(), field) == declared.end())
                ctx_.Error("binds a node reference its registration does not list (copies would miss it)");
    }

    TemplateContext& ctx_;
};

}  // namespace

Template::~Template() = default;

std::unique_ptr<Template> Template::Parse(std::string_view text, const std::string& fileName,
                                          std::vector<std::string>& errors, const SpriteCatalog* sprites) {
    json doc;
    if (std::string why; !JsonLimits::Parse(text, doc, &why)) {
        errors.push_back(fileName + ": not valid JSON: " + why);
        return nullptr;
    }
    TemplateContext ctx(fileName, sprites);
    auto tpl = std::unique_ptr<Template>(new Template());
    if (!doc.is_object() || !doc.contains("root")) {
        errors.push_back(fileName + ": the file needs a \"root\" node");
        return nullptr;
    }
    for (const auto& [key, value] : doc.items()) {
        ctx.At(nullptr, "(file)", key);
        if (key == "root") {
            tpl->prototype_ = Reader(ctx).ReadNode(value, "");
        } else if (key == "layer") {
            if (auto layer = ctx.Choice(value, {"Normal", "Pop", "Top"})) {
                tpl->layer_ = value.get<std::string>();
            }
        } else if (key != "comment") {
            ctx.Error("unknown key");
        }
    }
    ctx.ResolveReferences();
    if (!ctx.Errors().empty()) {
        errors.insert(errors.end(), ctx.Errors().begin(), ctx.Errors().end());
        return nullptr;
    }
    return tpl;
}

std::unique_ptr<Template> Template::Load(const std::filesystem::path& file, std::vector<std::string>& errors,
                                         const SpriteCatalog* sprites) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return nullptr;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return Parse(buf.str(), file.string(), errors, sprites);
}

std::unique_ptr<Node> Template::Instantiate() const {
    return prototype_->Clone();
}

}  // namespace lc::engine
