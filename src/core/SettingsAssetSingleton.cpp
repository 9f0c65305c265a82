#include "core/SettingsAssetSingleton.h"

#include <fstream>
#include <sstream>

namespace lc::settings_asset {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path.string() + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path BuiltInPath(std::string_view assetName) {
    return engine::Paths::ResourceRoot() / "settings" / (std::string(assetName) + ".json");
}

}  // namespace lc::settings_asset
