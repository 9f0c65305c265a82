#include "RecipeExpander.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace lc::artgen {

using nlohmann::json;

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string ScalarText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (d == static_cast<double>(static_cast<long long>(d)))
            return std::to_string(static_cast<long long>(d));
        return v.dump();
    }
    if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
    return {};
}

RecipeExpander::Vars ScalarMembers(const json& object) {
    RecipeExpander::Vars vars;
    for (const auto& [key, value] : object.items())
        if (value.is_primitive() && !value.is_null()) vars[key] = ScalarText(value);
    return vars;
}

// First n UTF-8 characters.
std::string Prefix(const std::string& s, size_t n) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    return s.substr(0, std::min(i, s.size()));
}

const std::string* Lookup(const RecipeExpander::Vars& vars, const std::string& name) {
    if (auto it = vars.find(name); it != vars.end()) return &it->second;
    std::string lower = Lower(name);
    for (const auto& [key, value] : vars)
        if (Lower(key) == lower) return &value;
    return nullptr;
}

bool IsFalse(const json& v) {
    if (v.is_boolean()) return !v.get<bool>();
    if (v.is_number()) return v.get<double>() == 0;
    if (v.is_string()) {
        auto s = v.get<std::string>();
        return s.empty() || s == "0" || s == "false";
    }
    return v.is_null();
}

int IntOf(const json& v) {
    return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>();
}
}  // namespace

std::string RecipeExpander::Substitute(const std::string& text, const Vars& vars) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        out += text.substr(i, open - i);
        std::string key = text.substr(open + 1, close - open - 1);
        size_t take = std::string::npos;
        if (auto colon = key.find(':'); colon != std::string::npos) {
            take = std::stoul(key.substr(colon + 1));
            key = key.substr(0, colon);
        }
        const std::string* value = Lookup(vars, key);
        if (!value) throw std::runtime_error("unknown placeholder {" + key + "} in '" + text + "'");
        out += take == std::string::npos ? *value : Prefix(*value, take);
        i = close + 1;
    }
    return out + text.substr(i);
}

AtlasRecipe RecipeExpander::Expand(const json& recipe) {
    AtlasRecipe out;
    out.name = recipe.at("atlas").get<std::string>();
    out.padding = recipe.value("padding", 2);
    templates_ = recipe.value("templates", json::object());
    for (const auto& entry : recipe.at("sprites")) ExpandEntry(entry, out);
    std::set<std::string> seen;
    std::vector<SpriteSpec> unique;
    for (auto& s : out.sprites) {
        if (!seen.insert(s.name).second) {
            if (s.fallback) continue;  // a stand-in the data already supplied
            warnings_.push_back(out.name + ": sprite '" + s.name + "' defined twice, the first one is kept");
            continue;
        }
        unique.push_back(std::move(s));
    }
    out.sprites = std::move(unique);
    return out;
}

void RecipeExpander::ExpandEntry(const json& entry, AtlasRecipe& out) {
    if (!entry.contains("foreach")) {
        out.sprites.push_back(BuildSprite(entry, {}));
        return;
    }
    const json& foreach = entry.at("foreach");
    if (foreach.contains("table") && !tables_.Find(foreach.at("table").get<std::string>()))
        warnings_.push_back(out.name + ": no configuration table " + foreach.at("table").get<std::string>() +
                            " yet, its sprites are skipped");
    for (Vars vars : LoopItems(foreach)) {
        AddDerivedVars(entry.value("vars", json::object()), vars);
        out.sprites.push_back(BuildSprite(entry.at("sprite"), vars));
    }
}

std::vector<RecipeExpander::Vars> RecipeExpander::LoopItems(const json& foreach) const {
    std::vector<Vars> items;
    if (foreach.contains("table")) {
        if (const json* table = tables_.Find(foreach.at("table").get<std::string>()))
            for (const auto& record : *table)
                if (record.is_object()) items.push_back(ScalarMembers(record));
    } else if (foreach.contains("values")) {
        for (const auto& v : foreach.at("values")) items.push_back(ScalarMembers(v));
    } else if (foreach.contains("range")) {
        const auto& r = foreach.at("range");
        for (int i = r.at(0).get<int>(); i <= r.at(1).get<int>(); ++i)
            items.push_back({{foreach.value("var", std::string("i")), std::to_string(i)}});
    } else if (foreach.contains("product")) {
        items.push_back({});
        for (const auto& axis : foreach.at("product")) {
            std::vector<Vars> next;
            for (const auto& partial : items)
                for (const auto& v : axis) {
                    Vars merged = partial;
                    for (auto& [k, val] : ScalarMembers(v)) merged[k] = val;
                    next.push_back(std::move(merged));
                }
            items = std::move(next);
        }
    } else {
        throw std::runtime_error("foreach needs table, values, range or product");
    }
    return items;
}

void RecipeExpander::AddDerivedVars(const json& derived, Vars& vars) const {
    for (const auto& [name, rule] : derived.items()) {
        if (rule.is_string()) {
            vars[name] = Substitute(rule.get<std::string>(), vars);
            continue;
        }
        // {"from": var, "map": {value: result}, "default": result}
        const std::string from = rule.at("from").get<std::string>();
        const std::string* value = Lookup(vars, from);
        if (!value) throw std::runtime_error("var " + name + ": unknown source '" + from + "'");
        const std::string key = *value;
        const json& map = rule.at("map");
        if (map.contains(key))
            vars[name] = Substitute(ScalarText(map.at(key)), vars);
        else if (rule.contains("default"))
            vars[name] = Substitute(ScalarText(rule.at("default")), vars);
        else
            throw std::runtime_error("var " + name + ": no entry for '" + key + "'");
    }
}

json RecipeExpander::WithTemplate(const json& sprite) const {
    if (!sprite.contains("use")) return sprite;
    const std::string use = sprite.at("use").get<std::string>();
    if (!templates_.contains(use)) throw std::runtime_error("unknown template '" + use + "'");
    json merged = WithTemplate(templates_.at(use));
    for (const auto& [key, value] : sprite.items())
        if (key != "use" && key != "extraLayers") merged[key] = value;
    if (sprite.contains("extraLayers"))
        for (const auto& layer : sprite.at("extraLayers")) merged["layers"].push_back(layer);
    return merged;
}

json RecipeExpander::Resolve(const json& node, const Vars& vars) const {
    if (node.is_string()) return Substitute(node.get<std::string>(), vars);
    if (node.is_array()) {
        json out = json::array();
        for (const auto& v : node) out.push_back(Resolve(v, vars));
        return out;
    }
    if (node.is_object()) {
        json out = json::object();
        for (const auto& [k, v] : node.items()) out[k] = Resolve(v, vars);
        return out;
    }
    return node;
}

SpriteSpec RecipeExpander::BuildSprite(const json& raw, const Vars& vars) const {
    json withUse = raw;
    if (raw.contains("use")) withUse["use"] = Substitute(raw.at("use").get<std::string>(), vars);
    json sprite = Resolve(WithTemplate(withUse), vars);
    SpriteSpec spec;
    spec.name = sprite.at("name").get<std::string>();
    spec.fallback = sprite.value("fallback", false);
    try {
        spec.width = IntOf(sprite.at("size").at(0));
        spec.height = IntOf(sprite.at("size").at(1));
        if (sprite.contains("border"))
            for (int i = 0; i < 4; ++i) spec.border[i] = IntOf(sprite.at("border").at(i));
        for (const auto& layer : sprite.value("layers", json::array()))
            if (!layer.contains("if") || !IsFalse(layer.at("if"))) spec.layers.push_back(layer);
    } catch (const std::exception& e) {
        throw std::runtime_error("sprite '" + spec.name + "': " + e.what());
    }
    if (spec.width <= 0 || spec.height <= 0)
        throw std::runtime_error("sprite '" + spec.name + "' has no size");
    return spec;
}

}  // namespace lc::artgen
