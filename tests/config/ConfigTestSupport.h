#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc::test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("lc_config_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Captures log lines while alive.
class LogCapture {
  public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
            lines_.push_back({level, text});
        });
    }
    ~LogCapture() { engine::Log::SetSink({}); }

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const Line& l : lines_) {
            if (l.level == level) out.push_back(l.text);
        }
        return out;
    }

  private:
    std::vector<Line> lines_;
};

// Load options for a plain folder with no override folder in play.
inline ConfigLoadOptions PlainOptions(const std::filesystem::path& folder) {
    ConfigLoadOptions o;
    o.configFolder = folder;
    o.leaveOverrideFolder = true;
    return o;
}

inline std::filesystem::path ShippedConfigFolder() {
    return std::filesystem::path(LC_SOURCE_DIR) / "assets" / "config";
}

}  // namespace lc::test
