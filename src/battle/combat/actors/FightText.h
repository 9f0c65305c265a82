#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/MobileLog.h"

namespace lc {

// Texts of the fight: fixed-decimal numbers and "{0}" placeholders, numbers in their shortest
// round-trip form.
class FightText {
  public:
    static std::string Fixed(double v, int decimals);
    static std::string Number(double v);
    static std::string Number(float v);

    template <typename... A>
    static std::string Format(std::string_view text, const A&... args) {
        return MobileLog::Format(text, {Arg(args)...});
    }

  private:
    static std::string Arg(const std::string& s) { return s; }
    static std::string Arg(std::string_view s) { return std::string(s); }
    static std::string Arg(const char* s) { return s; }
    static std::string Arg(double v) { return Number(v); }
    static std::string Arg(float v) { return Number(v); }
    template <typename T>
    requires std::is_integral_v<T>
    static std::string Arg(T v) { return std::to_string(v); }
};

}  // namespace lc
