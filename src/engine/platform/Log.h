#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lc::engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The parts of the program a log line comes from, each with its own level.
enum class LogDomain { General, Battle, Config, Save, Ads, Ui, Audio, Compliance };

// Every log line of the program goes through here. Thread-safe. Each domain writes the lines
// at or above its level (Info unless set); the LC_LOG macros below build a line only then.
class Log {
  public:
    // Lines of the General domain.
    static void Info(std::string_view msg);
    static void Warning(std::string_view msg);
    static void Error(std::string_view msg);
    static void Write(LogLevel level, std::string_view msg);
    static void Write(LogDomain domain, LogLevel level, std::string_view msg);

    static bool Enabled(LogDomain domain, LogLevel level);
    static void SetLevel(LogDomain domain, LogLevel level);
    static LogLevel Level(LogDomain domain);
    // Every domain back to Info.
    static void ResetLevels();
    // "battle=debug": sets that domain's level; "" when done, else what is wrong with it.
    static std::string ApplySetting(std::string_view domainEqualsLevel);
    static std::optional<LogDomain> DomainNamed(std::string_view name);
    static std::optional<LogLevel> LevelNamed(std::string_view name);
    static std::string_view Name(LogDomain domain);
    // "general, battle, ..." and "debug, info, warning, error", for usage texts.
    static std::string DomainNames();
    static std::string LevelNames();

    using Sink = std::function<void(LogLevel, const std::string&)>;
    // Tests capture lines; an empty sink writes to stderr.
    static void SetSink(Sink sink);
    static Sink CurrentSink();  // tests put the sink back after a case
};

}  // namespace lc::engine

// Writes a line of DOMAIN (Battle, Config, ...) at LEVEL (Debug, Info, ...); MESSAGE, any
// expression that gives text, is not evaluated when the domain's level is above LEVEL.
#define LC_LOG(DOMAIN, LEVEL, MESSAGE)                                                                  \
    do {                                                                                                \
        if (::lc::engine::Log::Enabled(::lc::engine::LogDomain::DOMAIN, ::lc::engine::LogLevel::LEVEL)) \
            ::lc::engine::Log::Write(::lc::engine::LogDomain::DOMAIN, ::lc::engine::LogLevel::LEVEL,    \
                                     (MESSAGE));                                                        \
    } while (false)
#define LC_LOG_DEBUG(DOMAIN, MESSAGE) LC_LOG(DOMAIN, Debug, MESSAGE)
#define LC_LOG_INFO(DOMAIN, MESSAGE) LC_LOG(DOMAIN, Info, MESSAGE)
#define LC_LOG_WARNING(DOMAIN, MESSAGE) LC_LOG(DOMAIN, Warning, MESSAGE)
#define LC_LOG_ERROR(DOMAIN, MESSAGE) LC_LOG(DOMAIN, Error, MESSAGE)
