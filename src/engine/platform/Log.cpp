#include "engine/platform/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace lc::engine {

namespace {

constexpr std::array<std::string_view, 8> kDomainNames{"general", "battle", "config", "save",
                                                       "ads",     "ui",     "audio",  "compliance"};
constexpr std::array<std::string_view, 4> kLevelNames{"debug", "info", "warning", "error"};

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
};

// Never destroyed: worker threads may still log while statics are torn down.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

// Read on every line of every thread, written at start and by tests: atomics, no lock.
struct DomainLevels {
    DomainLevels() {
        for (auto& l : levels) l.store(static_cast<int>(LogLevel::Info));
    }
    std::array<std::atomic<int>, kDomainNames.size()> levels;
};

std::array<std::atomic<int>, kDomainNames.size()>& Levels() {
    static DomainLevels domains;
    return domains.levels;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
        default:
            return "INFO";
    }
}

template <typename E, std::size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <std::size_t N>
std::string Joined(const std::array<std::string_view, N>& names) {
    std::string out;
    for (std::string_view n : names) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

}  // namespace

void Log::Info(std::string_view msg) {
    Write(LogDomain::General, LogLevel::Info, msg);
}
void Log::Warning(std::string_view msg) {
    Write(LogDomain::General, LogLevel::Warning, msg);
}
void Log::Error(std::string_view msg) {
    Write(LogDomain::General, LogLevel::Error, msg);
}
void Log::Write(LogLevel level, std::string_view msg) {
    Write(LogDomain::General, level, msg);
}

void Log::Write(LogDomain domain, LogLevel level, std::string_view msg) {
    if (!Enabled(domain, level)) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, std::string(msg));
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(msg.size()), msg.data());
}

bool Log::Enabled(LogDomain domain, LogLevel level) {
    return static_cast<int>(level) >=
           Levels()[static_cast<std::size_t>(domain)].load(std::memory_order_relaxed);
}

void Log::SetLevel(LogDomain domain, LogLevel level) {
    Levels()[static_cast<std::size_t>(domain)].store(static_cast<int>(level));
}

LogLevel Log::Level(LogDomain domain) {
    return static_cast<LogLevel>(Levels()[static_cast<std::size_t>(domain)].load());
}

void Log::ResetLevels() {
    for (auto& l : Levels()) l.store(static_cast<int>(LogLevel::Info));
}

std::string Log::ApplySetting(std::string_view domainEqualsLevel) {
    const std::size_t eq = domainEqualsLevel.find('=');
    const std::string_view domainName = domainEqualsLevel.substr(0, eq);
    const std::optional<LogDomain> domain = DomainNamed(domainName);
    if (eq == std::string_view::npos || !domain)
        return "'" + std::string(domainEqualsLevel) + "' is not DOMAIN=LEVEL (domains: " + DomainNames() +
               ")";
    const std::optional<LogLevel> level = LevelNamed(domainEqualsLevel.substr(eq + 1));
    if (!level)
        return "'" + std::string(domainEqualsLevel.substr(eq + 1)) + "' is not a log level (" + LevelNames() +
               ")";
    SetLevel(*domain, *level);
    return "";
}

std::optional<LogDomain> Log::DomainNamed(std::string_view name) {
    return Named<LogDomain>(kDomainNames, name);
}

std::optional<LogLevel> Log::LevelNamed(std::string_view name) {
    return Named<LogLevel>(kLevelNames, name);
}

std::string_view Log::Name(LogDomain domain) {
    return kDomainNames.at(static_cast<std::size_t>(domain));
}

std::string Log::DomainNames() {
    return Joined(kDomainNames);
}

std::string Log::LevelNames() {
    return Joined(kLevelNames);
}

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

Log::Sink Log::CurrentSink() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.sink;
}

}  // namespace lc::engine
