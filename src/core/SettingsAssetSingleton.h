#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace lc {

namespace settings_asset {
// The text of a settings file, or none with `error` set.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error);
// <resource root>/settings/<name>.json
std::filesystem::path BuiltInPath(std::string_view assetName);
}  // namespace settings_asset

// A settings asset reached through `T::Instance()`. The first read loads the built-in file
// <resource root>/settings/<T::kAssetName>.json; without one, T keeps its constructor defaults.
// T provides `static constexpr std::string_view kAssetName` and
// `bool ReadJson(const std::string& text, std::string* error)`, which overlays the fields named
// in the text onto the current values.
template <typename T>
class SettingsAssetSingleton {
  public:
    static T& Instance() {
        std::lock_guard lock(mutex_);
        if (!instance_) instance_ = std::make_unique<T>(LoadBuiltIn());
        return *instance_;
    }

    // Replaces the instance by the defaults overlaid with `path` (the --settings option).
    // On failure the current instance stays and `error` names the file and the fault.
    [[nodiscard]] static bool LoadFrom(const std::filesystem::path& path, std::string* error = nullptr) {
        std::string why;
        std::optional<T> loaded = LoadFile(path, &why);
        if (!loaded) {
            if (error) *error = why;
            return false;
        }
        std::lock_guard lock(mutex_);
        instance_ = std::make_unique<T>(std::move(*loaded));
        return true;
    }

    // Tests: use exactly this value.
    static void Replace(T value) {
        std::lock_guard lock(mutex_);
        instance_ = std::make_unique<T>(std::move(value));
    }
    static bool HasInstance() {
        std::lock_guard lock(mutex_);
        return instance_ != nullptr;
    }
    // Tests: forget the instance so the next read loads the built-in file again.
    static void ResetInstance() {
        std::lock_guard lock(mutex_);
        instance_.reset();
    }

  private:
    static std::optional<T> LoadFile(const std::filesystem::path& path, std::string* error) {
        std::optional<std::string> text = settings_asset::ReadFile(path, error);
        if (!text) return std::nullopt;
        T value;
        std::string why;
        if (!value.ReadJson(*text, &why)) {
            *error = path.string() + ": " + why;
            return std::nullopt;
        }
        return value;
    }

    static T LoadBuiltIn() {
        const std::filesystem::path path = settings_asset::BuiltInPath(T::kAssetName);
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return T();
        std::string error;
        std::optional<T> loaded = LoadFile(path, &error);
        if (loaded) return std::move(*loaded);
        LC_LOG_ERROR(General, "settings asset not usable, defaults in force: " + error);
        return T();
    }

    static inline std::mutex mutex_;
    static inline std::unique_ptr<T> instance_;
};

}  // namespace lc
