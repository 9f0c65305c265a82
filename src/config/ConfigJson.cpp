#include "config/ConfigJson.h"

#include <nlohmann/json.hpp>

#include "config/ConfigLoadError.h"
#include "engine/platform/JsonLimits.h"

namespace lc {

namespace {

// Builds the value tree from nlohmann's SAX events. Only the innermost open container grows,
// so the pointers to the outer ones stay valid. Nesting stops at the shared depth limit, which
// also bounds the recursion of the tree's destruction and of every walk over it.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit TreeBuilder(ConfigJsonValue& root) : root_(root) {}

    bool null() override { return Put(ConfigJsonValue{}); }
    bool boolean(bool val) override {
        ConfigJsonValue v;
        v.kind = ConfigJsonValue::Kind::Bool;
        v.boolean = val;
        return Put(std::move(v));
    }
    bool number_integer(number_integer_t val) override {
        ConfigJsonValue v;
        v.kind = ConfigJsonValue::Kind::Integer;
        v.integer = val;
        return Put(std::move(v));
    }
    bool number_unsigned(number_unsigned_t val) override {
        ConfigJsonValue v;
        v.kind = ConfigJsonValue::Kind::Unsigned;
        v.unsignedInteger = val;
        return Put(std::move(v));
    }
    bool number_float(number_float_t val, const string_t& s) override {
        ConfigJsonValue v;
        v.kind = ConfigJsonValue::Kind::Float;
        v.number = val;
        v.text = s;
        return Put(std::move(v));
    }
    bool string(string_t& val) override {
        ConfigJsonValue v;
        v.kind = ConfigJsonValue::Kind::String;
        v.text = std::move(val);
        return Put(std::move(v));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(ConfigJsonValue::Kind::Object); }
    bool key(string_t& val) override {
        key_ = std::move(val);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(ConfigJsonValue::Kind::Array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        errorPosition_ = position;
        errorMessage_ = ex.what();
        return false;
    }

    bool TooDeep() const { return tooDeep_; }
    std::size_t ErrorPosition() const { return errorPosition_; }
    const std::string& ErrorMessage() const { return errorMessage_; }

  private:
    ConfigJsonValue* Put(ConfigJsonValue v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        ConfigJsonValue& parent = *stack_.back();
        if (parent.kind == ConfigJsonValue::Kind::Array) {
            parent.items.push_back(std::move(v));
            return &parent.items.back();
        }
        parent.members.push_back({std::move(key_), std::move(v)});
        return &parent.members.back().second;
    }
    bool Open(ConfigJsonValue::Kind kind) {
        if (stack_.size() >= static_cast<std::size_t>(engine::JsonLimits::kMaxDepth)) {
            tooDeep_ = true;
            return false;
        }
        ConfigJsonValue v;
        v.kind = kind;
        stack_.push_back(Put(std::move(v)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    ConfigJsonValue& root_;
    std::vector<ConfigJsonValue*> stack_;
    std::string key_;
    std::size_t errorPosition_ = 0;
    std::string errorMessage_;
    bool tooDeep_ = false;
};

}  // namespace

const ConfigJsonValue* ConfigJsonValue::Member(std::string_view name) const {
    for (const auto& [key, value] : members) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string_view ConfigJsonValue::KindName() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Integer:
        case Kind::Unsigned:
            return "an integer";
        case Kind::Float:
            return "a number with a fraction";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "a value";
}

ConfigJsonValue ConfigJsonValue::Parse(std::string_view json, const std::string& fileName) {
    if (std::string nul = engine::JsonLimits::NulByteText(json); !nul.empty())
        throw ConfigLoadError(fileName, nul, json.find('\0') + 1);
    ConfigJsonValue root;
    TreeBuilder builder(root);
    if (!nlohmann::json::sax_parse(json, &builder)) {
        if (builder.TooDeep()) throw ConfigLoadError(fileName, engine::JsonLimits::TooDeepText());
        throw ConfigLoadError(fileName, "malformed JSON: " + builder.ErrorMessage(), builder.ErrorPosition());
    }
    return root;
}

}  // namespace lc
