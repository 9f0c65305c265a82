#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lc::engine {

enum class LogLevel { Info, Warning, Error };

// Every log line of the program goes through here. Thread-safe.
class Log {
  public:
    static void Info(std::string_view msg);
    static void Warning(std::string_view msg);
    static void Error(std::string_view msg);
    static void Write(LogLevel level, std::string_view msg);

    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Tests capture lines; an empty sink writes to stderr.
    static void SetSink(Sink sink);
};

}  // namespace lc::engine
