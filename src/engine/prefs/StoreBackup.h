#pragma once

#include <filesystem>
#include <string>

namespace lc::engine {

// Whole-file copies of a preference store: made while the game writes it, checked before they
// are trusted, and put back in place of the store. Every file appears whole or not at all: it
// is written under a temporary name, synced, then renamed.
class StoreBackup {
  public:
    static constexpr const char* kTempSuffix = ".part";

    // A consistent snapshot of the store file `source` (what its last commit holds, whatever
    // another connection writes meanwhile) as `target`. Any thread: it uses its own connection.
    // On failure nothing is left under `target` and `error` names the cause.
    [[nodiscard]] static bool Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                     std::string* error);
    // Whether `file` is a preference store the game can open: SQLite, intact, our table.
    [[nodiscard]] static bool Inspect(const std::filesystem::path& file, std::string* error);
    // Puts a copy of `backup` in place of the store file `storeFile`, whose store must be
    // closed. A crash at any instant leaves the old store or the backup's, never a mix.
    [[nodiscard]] static bool Replace(const std::filesystem::path& backup, const std::filesystem::path& storeFile,
                        std::string* error);
    // Temporary files a killed copy left behind in `folder`.
    static void RemoveLeftovers(const std::filesystem::path& folder);
};

}  // namespace lc::engine
