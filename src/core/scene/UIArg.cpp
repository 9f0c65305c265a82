#include "core/scene/UIArg.h"

#include <charconv>

#include "core/TypeName.h"
#include "engine/platform/FloatChars.h"

namespace lc {

namespace {

std::string ShortestText(double v) {
    char buf[64];
    auto res = engine::FloatChars::Write(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

struct TextOf {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(long long v) const { return std::to_string(v); }
    std::string operator()(double v) const { return ShortestText(v); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const UIArg::Action&) const { return "Action"; }
    std::string operator()(const UIArg::BoolAction&) const { return "Action<bool>"; }
    std::string operator()(const std::any& a) const {
        return a.has_value() ? DemangledTypeName(a.type()) : "";
    }
};

}  // namespace

std::string UIArg::ToText() const {
    return std::visit(TextOf{}, value_);
}

bool UIArg::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

long long UIArg::AsInt(long long fallback) const {
    if (auto* i = std::get_if<long long>(&value_)) return *i;
    if (auto* d = std::get_if<double>(&value_)) return static_cast<long long>(*d);
    return fallback;
}

double UIArg::AsDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* i = std::get_if<long long>(&value_)) return static_cast<double>(*i);
    return fallback;
}

}  // namespace lc
