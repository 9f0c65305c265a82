#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigJson.h"

namespace lc {

// One table of ConfigManager: its names and what the loader, dump and checker do with it.
struct ConfigTableInfo {
    std::string_view tableName;   // "Heros"
    std::string_view recordName;  // "Hero", also the file name
    std::string_view keyField;    // exact-case key member; empty for the single-record table

    // Fills the table from a parsed file (a JSON array); throws ConfigLoadError naming `file`.
    std::function<void(const ConfigJsonValue& root, const std::string& file)> load;
    std::function<std::size_t()> count;
    std::function<nlohmann::ordered_json()> dump;  // records in file order
    std::function<void()> clear;
};

class ConfigRegistry {
  public:
    // Every table, in registry order.
    static const std::vector<ConfigTableInfo>& Tables();
    // By table name ("Heros") or record name ("Hero"); nullptr when unknown.
    static const ConfigTableInfo* Find(std::string_view name);
};

}  // namespace lc
