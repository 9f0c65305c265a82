#include "ConfigTables.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace lc::artgen {

void ConfigTables::LoadFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".json" && p.extension() != ".txt")) continue;
        std::string name = p.stem().string();
        if (name.empty()) continue;
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        std::ifstream in(p);
        nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        // An enciphered or half-written file is not ours to judge; the game's loader reports it.
        if (data.is_array()) tables_[name] = std::move(data);
    }
}

const nlohmann::json* ConfigTables::Find(const std::string& recordType) const {
    auto it = tables_.find(recordType);
    return it == tables_.end() ? nullptr : &it->second;
}

}  // namespace lc::artgen
