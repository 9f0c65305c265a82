#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lc {

// One copy of the store in the data folder's backups/ folder.
struct BackupInfo {
    std::string name;  // the file name, e.g. "daily-2027-01-03.sqlite"
    std::string kind;  // "daily", "before-clear", "before-restore" or "before-import"
    std::string when;  // local time it was made, "2027-01-03 08:15" (from the name)
    std::filesystem::path path;
    std::uintmax_t bytes = 0;
};

// Copies of the whole store that guard against what the store itself cannot: a damaged disk
// block, a clear regretted, an import gone wrong. The day's first save makes a daily copy (the
// last 7 are kept); clearing, restoring and importing first copy the store as it is (the last 3
// of each). Copies are made on a worker, so a frame never waits for one.
class BackupService {
  public:
    static constexpr const char* kFolderName = "backups";
    static constexpr const char* kDaily = "daily";
    static constexpr int kDailyKept = 7;
    static constexpr int kBeforeKept = 3;

    static std::filesystem::path Folder();
    // Every backup, newest first.
    static std::vector<BackupInfo> List();
    static std::optional<BackupInfo> Find(const std::string& name);

    // After a save reached the disk: the first one of a calendar day starts the day's copy.
    static void AfterSave();
    // A copy of the store as it is now, before `action` ("clear", "restore", "import").
    [[nodiscard]] static bool MakeBefore(const std::string& action, std::string* error);
    // The same on a worker; `done` runs on the main thread with the outcome.
    static void MakeBeforeAsync(const std::string& action,
                                std::function<void(bool, const std::string&)> done);

    // Whether a copy opens as a store and every saved value in it reads back.
    [[nodiscard]] static bool LoadsCleanly(const std::filesystem::path& file, std::string* error);
    // The newest backup that loads cleanly.
    static std::optional<BackupInfo> NewestClean();

    // Puts the backup in place of the store (the store as it is is copied first) and reopens
    // the store; the caller loads the profile again. False with `error` when the backup is not sound or
    // cannot be put in place; the store is then as it was.
    // `copyFirst` false: the caller has just made the before-restore copy (off the frame).
    [[nodiscard]] static bool Restore(const std::string& name, std::string* error, bool copyFirst = true);
    // For a store that does not open at all: the damaged file is kept beside it under a new
    // name, and the backup takes its place. The store stays closed.
    // `keptAs` names where the damaged file went.
    [[nodiscard]] static bool RestoreOverDamaged(const std::string& name, std::string* error,
                                                 std::string* keptAs = nullptr);

    // Tests: waits for copies in flight, and forgets which day was copied last.
    static void WaitIdle();
    static void ResetForTests();
    // The day whose daily copy exists or is being made ("" before the first).
    static std::string CopiedDay();
    static void SetCopiedDay(std::string day);

  private:
    // Copies the store kept in `source` into the backups folder beside it. Runs on workers: it
    // takes the file as given and never asks the store, which the main thread may be closing.
    [[nodiscard]] static bool MakeCopy(const std::filesystem::path& source, const std::string& kind,
                                       std::string* error);
    static std::vector<BackupInfo> ListIn(const std::filesystem::path& folder);
    static void Prune(const std::filesystem::path& folder, const std::string& kind, int keep);
};

}  // namespace lc
