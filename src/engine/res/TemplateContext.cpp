#include "engine/res/TemplateContext.h"

#include "engine/scene/Node.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc::engine {

void TemplateContext::At(Node* node, std::string nodePath, std::string property) {
    node_ = node;
    nodePath_ = std::move(nodePath);
    property_ = std::move(property);
}

std::string TemplateContext::Where() const {
    std::string w = file_ + ": " + nodePath_;
    if (!property_.empty()) w += ": " + property_;
    return w;
}

void TemplateContext::Error(std::string_view message) {
    errors_.push_back(Where() + ": " + std::string(message));
}

std::optional<float> TemplateContext::Float(const nlohmann::ordered_json& v) {
    if (v.is_number()) return v.get<float>();
    Error("expected a number");
    return std::nullopt;
}

std::optional<int> TemplateContext::Int(const nlohmann::ordered_json& v) {
    if (v.is_number_integer()) return v.get<int>();
    Error("expected a whole number");
    return std::nullopt;
}

std::optional<bool> TemplateContext::Bool(const nlohmann::ordered_json& v) {
    if (v.is_boolean()) return v.get<bool>();
    Error("expected true or false");
    return std::nullopt;
}

std::optional<std::string> TemplateContext::String(const nlohmann::ordered_json& v) {
    if (v.is_string()) return v.get<std::string>();
    Error("expected a text");
    return std::nullopt;
}

std::optional<Vec2> TemplateContext::Vector(const nlohmann::ordered_json& v) {
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        return Vec2{v[0].get<float>(), v[1].get<float>()};
    }
    Error("expected [x, y]");
    return std::nullopt;
}

std::optional<engine::Color> TemplateContext::Colour(const nlohmann::ordered_json& v) {
    if (v.is_string()) {
        if (auto c = engine::Color::Parse(v.get<std::string>())) return c;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        bool numbers = true;
        for (const auto& x : v) numbers = numbers && x.is_number();
        if (numbers) {
            return engine::Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                 v.size() == 4 ? v[3].get<float>() : 1.0f};
        }
    }
    Error("expected a colour (\"#RRGGBB\", \"#RRGGBBAA\", a colour name or [r, g, b, a])");
    return std::nullopt;
}

std::optional<std::string> TemplateContext::Sprite(const nlohmann::ordered_json& v) {
    auto s = String(v);
    if (!s || s->empty()) return s;
    if (s->find('/') == std::string::npos) {
        Error("sprite \"" + *s + "\" must be \"Atlas/name\"");
        return std::nullopt;
    }
    if (sprites_ && !sprites_->Find(*s)) {
        Error("unknown sprite \"" + *s + "\"");
        return std::nullopt;
    }
    return s;
}

std::optional<int> TemplateContext::Choice(const nlohmann::ordered_json& v,
                                           std::initializer_list<std::string_view> names) {
    if (v.is_string()) {
        int i = 0;
        for (std::string_view n : names) {
            if (n == v.get<std::string>()) return i;
            ++i;
        }
    }
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    Error("expected one of " + list);
    return std::nullopt;
}

void TemplateContext::NodeReference(const nlohmann::ordered_json& v, NodeRef& field) {
    if (auto path = String(v)) pending_.push_back({node_, *path, &field, Where()});
}

std::vector<NodeRef*> TemplateContext::PendingFields(std::size_t from) const {
    std::vector<NodeRef*> fields;
    for (std::size_t i = from; i < pending_.size(); ++i) fields.push_back(pending_[i].field);
    return fields;
}

void TemplateContext::RunAfterWidget() {
    auto fns = std::move(afterWidget_);
    afterWidget_.clear();
    for (auto& fn : fns) fn();
}

void TemplateContext::ResolveReferences() {
    for (const Pending& p : pending_) {
        Node* n = p.from;
        std::string_view rest = p.path;
        while (n && !rest.empty()) {
            size_t slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            if (part == "..") {
                n = n->Parent();
            } else if (part != "." && !part.empty()) {
                n = n->Find(part);
            }
        }
        if (!n) {
            errors_.push_back(p.where + ": no node \"" + p.path + "\"");
            continue;
        }
        *p.field = n->Ref();
    }
    pending_.clear();
}

}  // namespace lc::engine
