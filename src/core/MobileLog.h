#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/InvariantNumber.h"
#include "engine/platform/Log.h"

namespace lc {

// Log lines of the advert network, marked with its prefix. Texts use "{0}", "{1}", ... placeholders.
class MobileLog {
  public:
    static constexpr const char* PREFIX = "<Vanta Log> -";

    template <typename... A>
    static void Log(std::string_view str, const A&... args) {
        LC_LOG_INFO(Ads, Line(str, args...));
    }
    template <typename... A>
    static void Warn(std::string_view str, const A&... args) {
        LC_LOG_WARNING(Ads, Line(str, args...));
    }
    template <typename... A>
    static void Error(std::string_view str, const A&... args) {
        LC_LOG_ERROR(Ads, Line(str, args...));
    }

    // "{n}" replaced by the n-th argument, "{{" and "}}" by single braces.
    static std::string Format(std::string_view str, const std::vector<std::string>& args);

  private:
    template <typename... A>
    static std::string Line(std::string_view str, const A&... args) {
        return std::string(PREFIX) + " " + Format(str, {ToText(args)...});
    }
    template <typename T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return InvariantNumber::Format(v);  // in full, not six digits
        } else {
            std::ostringstream out;
            out << v;
            return out.str();
        }
    }
};

}  // namespace lc
