#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameSettings.h"

namespace lc {

// A profile carried between devices as one text file: a format version, the game version, the
// export time, every saved value except a run in progress, and a digest over all of it. The
// file is checked whole before anything is changed, and written in one transaction.
class ProfileTransfer {
  public:
    static constexpr const char* kFormat = "layercrawl-profile";
    static constexpr int kFormatVersion = 1;
    // Far above any real profile; a bigger file is refused before it is read.
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr const char* kExportFolder = "exports";
    static constexpr const char* kImportFolder = "imports";

    // One line of what an import changes: a language key naming the thing, and its texts.
    struct Change {
        std::string what;
        std::string before;
        std::string after;
    };
    // A checked file, ready to be written.
    struct Plan {
        std::vector<std::pair<std::string, std::string>> entries;  // key -> saved text
        std::string gameVersion;
        std::string exportedAt;
        std::vector<Change> changes;
    };

    // The export of the profile as it is in memory now.
    static std::string ExportText();
    // Reads an export (or a transfer code) and checks it: format, version, digest, and every
    // value through the same reading as a load. The profile in memory is left as it is.
    static std::optional<Plan> Read(std::string_view text, std::string* error);
    // Copies the store first, then writes the plan in one transaction; a run in progress of
    // this device is dropped with it. On failure the profile is as it was.
    // `copyFirst` false: the caller has just made the before-import copy (off the frame).
    [[nodiscard]] static bool Apply(const Plan& plan, std::string* error, bool copyFirst = true);

    // "Coins: 200 → 5400" in `language`.
    static std::string Describe(const Change& change, LocalizationLanguage language);

    // Reads a file with the size bound above.
    static std::optional<std::string> ReadFile(const std::string& path, std::string* error);
    // A new file in the data folder's exports/ with the export; its path.
    static std::optional<std::string> WriteExportFile(std::string* error);
    // The newest file in the data folder's imports/.
    static std::optional<std::string> NewestImportFile();

  private:
    static std::vector<Change> Summarise();
    static std::vector<Change> Compare(const std::vector<Change>& before, const std::vector<Change>& after);
};

}  // namespace lc
