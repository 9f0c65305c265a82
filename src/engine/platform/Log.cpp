#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

namespace lc::engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
};

// Never destroyed: worker threads may still log while statics are torn down.
LogState& State() {
    static LogState* state = new LogState();
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
        default:
            return "INFO";
    }
}

}  // namespace

void Log::Info(std::string_view msg) {
    Write(LogLevel::Info, msg);
}
void Log::Warning(std::string_view msg) {
    Write(LogLevel::Warning, msg);
}
void Log::Error(std::string_view msg) {
    Write(LogLevel::Error, msg);
}

void Log::Write(LogLevel level, std::string_view msg) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, std::string(msg));
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(msg.size()), msg.data());
}

void Log::SetSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace lc::engine
