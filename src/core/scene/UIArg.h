#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace lc {

// One loosely typed screen argument: nothing, a flag, a whole number, a number, a text, a
// callback (with or without a bool), or any other value (pointers to game objects, records).
// Prompts take a text first and, for questions, a callback second:
//   AssetManager::Instance().Open<UIPromptBool>({"确定吗？", [](bool ok) { ... }});
class UIArg {
  public:
    using Action = std::function<void()>;
    using BoolAction = std::function<void(bool)>;

    UIArg() = default;
    UIArg(const char* text) : value_(std::string(text ? text : "")) {}
    UIArg(std::string text) : value_(std::move(text)) {}
    UIArg(std::string_view text) : value_(std::string(text)) {}
    template <std::same_as<bool> B>
    UIArg(B flag) : value_(flag) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) UIArg(I number) : value_(static_cast<long long>(number)) {}
    template <std::floating_point F>
    UIArg(F number) : value_(static_cast<double>(number)) {}
    UIArg(Action action) : value_(std::move(action)) {}
    UIArg(BoolAction action) : value_(std::move(action)) {}
    template <class F>
    requires(std::is_class_v<F>&& std::invocable<F&, bool> && !std::same_as<F, BoolAction>) UIArg(F fn)
        : value_(BoolAction(std::move(fn))) {}
    template <class F>
    requires(std::is_class_v<F>&& std::invocable<F&> && !std::invocable<F&, bool> && !std::same_as<F, Action>)
        UIArg(F fn)
        : value_(Action(std::move(fn))) {}
    // Pointers are kept as objects, never turned into a flag.
    template <class T>
    UIArg(T* object) : value_(std::any(object)) {}

    // Any other value.
    template <class T>
    static UIArg Of(T value) {
        UIArg a;
        a.value_ = std::any(std::move(value));
        return a;
    }

    bool IsNone() const { return value_.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsNumber() const {
        return std::holds_alternative<long long>(value_) || std::holds_alternative<double>(value_);
    }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsObject() const { return std::holds_alternative<std::any>(value_); }

    // The text form of the value, whatever it holds (True/False, numbers in their shortest form).
    std::string ToText() const;
    bool AsBool(bool fallback = false) const;
    long long AsInt(long long fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    // Null when the argument is not such a callback.
    const Action* GetAction() const { return std::get_if<Action>(&value_); }
    const BoolAction* GetBoolAction() const { return std::get_if<BoolAction>(&value_); }
    // The object of exactly type T, or null.
    template <class T>
    const T* As() const {
        const auto* any = std::get_if<std::any>(&value_);
        return any ? std::any_cast<T>(any) : nullptr;
    }
    // A pointer stored as an object (T* or const T*), or null.
    template <class T>
    T* Pointer() const {
        if (auto* p = As<T*>()) return *p;
        if constexpr (!std::is_const_v<T>)
            return nullptr;
        else if (auto* q = As<std::remove_const_t<T>*>())
            return *q;
        return nullptr;
    }

  private:
    std::variant<std::monostate, bool, long long, double, std::string, Action, BoolAction, std::any> value_;
};

using UIArgs = std::vector<UIArg>;

}  // namespace lc
