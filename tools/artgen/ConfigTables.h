#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace lc::artgen {

// The game's configuration files, read as plain JSON arrays keyed by record
// type (file name with its first letter upper-cased, as the game loads them).
class ConfigTables {
  public:
    // A missing folder gives no tables: the data may not exist yet.
    void LoadFolder(const std::filesystem::path& folder);
    // The records of a table, or nullptr when no file supplied it.
    const nlohmann::json* Find(const std::string& recordType) const;

  private:
    std::map<std::string, nlohmann::json> tables_;
};

}  // namespace lc::artgen
