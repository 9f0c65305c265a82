#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/SaveStore.h"

namespace lc {

// Persists the saved static fields of T, listed in declaration order by
// `static const std::vector<SaveField>& T::SaveFields()`.
template <typename T>
class Saveable {
  public:
    static constexpr std::string_view _fieldPrefix = SaveStore::kFieldPrefix;
    static constexpr std::string_view _allInOneKey = SaveStore::kAllInOneKey;

    static bool Save(bool saveToDisk) { return SaveStore::Save(T::SaveFields(), saveToDisk); }
    static bool Load() { return SaveStore::Load(T::SaveFields()); }

    // The entries Save would write: key -> stored text, in order.
    static std::vector<std::pair<std::string, std::string>> StoredEntries() {
        return SaveStore::StoredEntries(T::SaveFields());
    }

    static std::string Encrypt(std::string_view text) { return SaveStore::Encrypt(text); }
    static std::optional<std::string> Decrypt(std::string_view text) { return SaveStore::Decrypt(text); }
    static std::string GetKeyBytes() { return SaveStore::GetKeyBytes(); }
};

}  // namespace lc
