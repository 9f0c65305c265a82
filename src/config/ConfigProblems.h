#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigField.h"
#include "config/ConfigTable.h"

namespace lc {

// One violation found in the loaded configuration.
struct ConfigProblem {
    std::string record;  // record type, e.g. "Map"
    std::string file;    // file name, e.g. "map.json"
    std::string key;     // "mapId 2", or "" for the table as a whole
    std::string field;   // "bossLayers", or ""
    std::string message;

    // "map.json: mapId 2: bossLayers: needs at least 1 element, has 0"
    std::string ToString() const;
};

// Shortest text of a number, for messages.
std::string NumberText(double value);
std::string NumberText(float value);

// Where a problem sits: a record of a table, or the table itself when `key` is empty.
struct ConfigPlace {
    std::string_view record;
    std::string key;
};

// Collects problems, with the checks that recur across tables.
class ConfigProblems {
  public:
    // A problem of a table that did not load is dropped: its one "not loaded" line (AddNotLoaded)
    // says it all, and every check of its records or references into it would be noise.
    void Add(const ConfigPlace& at, std::string_view field, std::string message);
    void AddNotLoaded(std::string_view record);
    // No file fed the table (record or table name) and it holds nothing.
    static bool NotLoaded(std::string_view name);
    void Require(bool ok, const ConfigPlace& at, std::string_view field, const std::string& message) {
        if (!ok) Add(at, field, message);
    }

    // The array is present and has between `minSize` and `maxSize` elements; false otherwise.
    template <typename T>
    bool NeedArray(const ConfigPlace& at, std::string_view field, const Configs::ConfigArray<T>& array,
                   std::size_t minSize, std::size_t maxSize) {
        if (!array) {
            Add(at, field, "missing (no array)");
            return false;
        }
        return NeedSize(at, field, array->size(), minSize, maxSize);
    }
    bool NeedSize(const ConfigPlace& at, std::string_view field, std::size_t size, std::size_t minSize,
                  std::size_t maxSize);

    // `id` is a key of `table` (named `tableName` in the message).
    template <typename V>
    void NeedId(const ConfigPlace& at, std::string_view field, const ConfigTable<int, V>& table, int id,
                std::string_view tableName, std::string_view why = "") {
        if (!table.Contains(id) && !NotLoaded(tableName))
            Add(at, field,
                "id " + std::to_string(id) + " is not in " + std::string(tableName) + std::string(why));
    }

    // Every element of a present array is a key of `table`.
    template <typename V>
    void NeedIds(const ConfigPlace& at, std::string_view field, const Configs::ConfigArray<int>& ids,
                 const ConfigTable<int, V>& table, std::string_view tableName) {
        if (!ids) return;
        for (int id : *ids) NeedId(at, field, table, id, tableName);
    }

    // A text id that must be a key of Descs.
    void NeedText(const ConfigPlace& at, std::string_view field, const std::string& textId);
    // A range [a, b]: two elements with a <= b.
    template <typename T>
    void NeedRange(const ConfigPlace& at, std::string_view field, const Configs::ConfigArray<T>& range) {
        if (NeedArray(at, field, range, 2, 2) && (*range)[0] > (*range)[1])
            Add(at, field, "range starts above its end");
    }
    // Every element lies in 0..1 (probabilities and heal fractions).
    void NeedFractions(const ConfigPlace& at, std::string_view field,
                       const Configs::ConfigArray<float>& values);

    const std::vector<ConfigProblem>& All() const { return problems_; }
    std::size_t CountFor(std::string_view record) const;

  private:
    void Record(const ConfigPlace& at, std::string_view field, std::string message);

    std::vector<ConfigProblem> problems_;
};

}  // namespace lc
