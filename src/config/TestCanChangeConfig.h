#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lc {

// The developer override folder: in Debug a copy of each configuration file lives under the
// data folder, where it can be edited on the device; a Release start deletes it.
class TestCanChangeConfig {
  public:
    static constexpr std::string_view kProductName = "LayerCrawl";

    // The folder the override folder lives in; empty means Paths::DataFolder().
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolderSetting() { return dataFolder_; }

    // <data folder>/LayerCrawl_TestConfig, created when first asked for.
    static std::filesystem::path FolderPath();
    static std::filesystem::path GetOrCreateTestConfigFolder();
    // The override file of a packaged file, named as the packaged file is (not upper-cased).
    static std::filesystem::path GetConfigPath(const std::string& name);
    // The override's text when the file exists; otherwise writes `txtContent` there and
    // returns it.
    static std::string GetOrWrite_TestConfig(const std::string& name, const std::string& txtContent);
    // Deletes every *.txt in the folder and below, then the folder when nothing else is left.
    static void ClearDeleteTestConfigFiles();

  private:
    static std::filesystem::path UnresolvedFolder();

    static inline std::filesystem::path dataFolder_;
    static inline std::optional<std::filesystem::path> folder_;
};

}  // namespace lc
