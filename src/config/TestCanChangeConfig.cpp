#include "config/TestCanChangeConfig.h"

#include <system_error>
#include <vector>

#include "config/ConfigText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace lc {

namespace fs = std::filesystem;

void TestCanChangeConfig::SetDataFolder(fs::path folder) {
    dataFolder_ = std::move(folder);
    folder_.reset();
}

fs::path TestCanChangeConfig::UnresolvedFolder() {
    fs::path base = dataFolder_.empty() ? engine::Paths::DataFolder() : dataFolder_;
    return base / (std::string(kProductName) + "_TestConfig");
}

fs::path TestCanChangeConfig::FolderPath() {
    return GetOrCreateTestConfigFolder();
}

fs::path TestCanChangeConfig::GetOrCreateTestConfigFolder() {
    if (!folder_) {
        fs::path folder = UnresolvedFolder();
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec)
            LC_LOG_WARNING(Config,
                           "cannot create the test config folder " + folder.string() + ": " + ec.message());
        folder_ = folder;
    }
    return *folder_;
}

fs::path TestCanChangeConfig::GetConfigPath(const std::string& name) {
    return FolderPath() / (name + ".txt");
}

std::string TestCanChangeConfig::GetOrWrite_TestConfig(const std::string& name,
                                                       const std::string& txtContent) {
    const fs::path path = GetConfigPath(name);
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        if (std::optional<std::string> text = config_text::ReadFile(path)) {
            LC_LOG_INFO(Config, "config [" + name + "]: read from the test override:\n" + path.string() +
                                    "\n\n" + config_text::SecondLine(*text));
            return *text;
        }
        LC_LOG_WARNING(Config, "cannot read the test config " + path.string() + ", using the packaged text");
        return txtContent;
    }
    if (!config_text::WriteFile(path, txtContent)) {
        LC_LOG_WARNING(Config, "cannot write the test config " + path.string());
        return txtContent;
    }
    LC_LOG_INFO(Config, "config [" + name +
                            "]: read the shipped table and wrote it as the test override, path:\n" +
                            path.string());
    return txtContent;
}

void TestCanChangeConfig::ClearDeleteTestConfigFiles() {
    const fs::path folder = folder_ ? *folder_ : UnresolvedFolder();
    folder_.reset();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> dirs{folder};
    std::error_code walkEc;
    for (auto it = fs::recursive_directory_iterator(folder, walkEc);
         !walkEc && it != fs::recursive_directory_iterator(); it.increment(walkEc)) {
        std::error_code opEc;
        if (it->is_directory(opEc)) {
            dirs.push_back(it->path());
        } else if (it->path().extension() == ".txt") {
            fs::remove(it->path(), opEc);
        }
    }
    // Deepest first; a folder that still holds something that is not ours stays.
    for (auto d = dirs.rbegin(); d != dirs.rend(); ++d) {
        if (fs::is_empty(*d, ec)) fs::remove(*d, ec);
    }
}

}  // namespace lc
