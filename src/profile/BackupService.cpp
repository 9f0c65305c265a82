#include "profile/BackupService.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <system_error>

#include "core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WorkerPool.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/StoreBackup.h"
#include "profile/PlayerData.h"
#include "profile/SaveStore.h"

namespace lc {

namespace fs = std::filesystem;
using engine::Log;
using engine::PrefsStore;
using engine::StoreBackup;

namespace {

constexpr const char* kExtension = ".sqlite";
constexpr const char* kBeforePrefix = "before-";

std::tm LocalNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(engine::Clock::Instance().Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string Format(const std::tm& tm, const char* pattern) {
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, pattern, &tm));
}

std::string Today() {
    return Format(LocalNow(), "%Y-%m-%d");
}

// The day whose copy exists or is being made; a save on that day makes none.
std::mutex gDayMutex;
std::string gCopiedDay;
std::atomic<int> gInFlight{0};

fs::path StoreFile() {
    return PrefsStore::Instance().FilePath();
}

// "daily-2027-01-03" or "before-clear-20270103-081530": the kind, then when it was made.
BackupInfo Describe(const fs::directory_entry& entry) {
    BackupInfo info;
    info.path = entry.path();
    info.name = entry.path().filename().string();
    std::error_code ec;
    info.bytes = entry.file_size(ec);
    const std::string stem = entry.path().stem().string();
    const std::size_t datePos = stem.find_first_of("0123456789");
    info.kind = datePos == std::string::npos ? stem : stem.substr(0, datePos ? datePos - 1 : 0);
    const std::string date = datePos == std::string::npos ? "" : stem.substr(datePos);
    if (date.size() == 10) {
        info.when = date;
    } else if (date.size() >= 15) {  // 20270103-081530
        info.when = date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2) + " " +
                    date.substr(9, 2) + ":" + date.substr(11, 2);
    }
    return info;
}

bool IsBackupName(const std::string& name) {
    return name.ends_with(kExtension) &&
           (name.starts_with(BackupService::kDaily) || name.starts_with(kBeforePrefix));
}

}  // namespace

// Beside the store; before the store is open (a damaged one at start), in the data folder.
fs::path BackupService::Folder() {
    const fs::path store = StoreFile();
    return (store.empty() ? engine::Paths::DataFolder() : store.parent_path()) / kFolderName;
}

std::vector<BackupInfo> BackupService::List() {
    return ListIn(Folder());
}

std::vector<BackupInfo> BackupService::ListIn(const fs::path& folder) {
    std::vector<BackupInfo> all;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && IsBackupName(entry.path().filename().string()))
            all.push_back(Describe(entry));
    }
    // Same minute: the later name (a before-copy's seconds) first.
    std::sort(all.begin(), all.end(), [](const BackupInfo& a, const BackupInfo& b) {
        return a.when != b.when ? a.when > b.when : a.name > b.name;
    });
    return all;
}

std::optional<BackupInfo> BackupService::Find(const std::string& name) {
    for (BackupInfo& info : List())
        if (info.name == name) return info;
    return std::nullopt;
}

bool BackupService::MakeCopy(const fs::path& source, const std::string& kind, std::string* error) {
    if (source.empty()) {
        if (error) *error = "the store is not kept in a file";
        return false;
    }
    const fs::path folder = source.parent_path() / kFolderName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::tm now = LocalNow();
    std::string stem =
        kind == kDaily ? kind + "-" + Format(now, "%Y-%m-%d") : kind + "-" + Format(now, "%Y%m%d-%H%M%S");
    fs::path target = folder / (stem + kExtension);
    for (int n = 2; kind != kDaily && fs::exists(target, ec); ++n)
        target = folder / (stem + "-" + std::to_string(n) + kExtension);
    std::string why;
    if (!StoreBackup::Copy(source, target, &why)) {
        LC_LOG_WARNING(Save, "backup " + target.filename().string() + " not made (" + why +
                                 "); the saved progress itself is untouched");
        if (error) *error = why;
        return false;
    }
    LC_LOG_INFO(Save, "backup made: " + target.string());
    Prune(folder, kind, kind == kDaily ? kDailyKept : kBeforeKept);
    return true;
}

void BackupService::Prune(const fs::path& folder, const std::string& kind, int keep) {
    int seen = 0;
    for (const BackupInfo& info : ListIn(folder)) {
        if (info.kind != kind || ++seen <= keep) continue;
        std::error_code ec;
        fs::remove(info.path, ec);
    }
}

void BackupService::AfterSave() {
    // The store's file is read here, on the thread that owns the store, never from a worker.
    const fs::path source = StoreFile();
    if (source.empty()) return;
    const std::string today = Today();
    {
        std::lock_guard<std::mutex> lock(gDayMutex);
        if (gCopiedDay == today) return;
        gCopiedDay = today;
    }
    std::error_code ec;
    if (fs::exists(Folder() / (std::string(kDaily) + "-" + today + kExtension), ec)) return;
    ++gInFlight;
    engine::WorkerPool::Instance().Post([source] {
        std::string error;
        if (!MakeCopy(source, kDaily, &error)) {
            // Tried again at the next save.
            std::lock_guard<std::mutex> lock(gDayMutex);
            gCopiedDay.clear();
        }
        --gInFlight;
    });
}

bool BackupService::MakeBefore(const std::string& action, std::string* error) {
    // A store kept in memory only (tests, the simulator) has nothing on disk to keep.
    const fs::path source = StoreFile();
    if (source.empty()) return true;
    return MakeCopy(source, kBeforePrefix + action, error);
}

void BackupService::MakeBeforeAsync(const std::string& action,
                                    std::function<void(bool, const std::string&)> done) {
    const fs::path source = StoreFile();
    ++gInFlight;
    engine::WorkerPool::Instance().Post([source, action, done = std::move(done)] {
        std::string error;
        const bool ok = source.empty() || MakeCopy(source, kBeforePrefix + action, &error);
        --gInFlight;
        MainThreadQueue::QueueOnMainThread([done, ok, error] { done(ok, error); });
    });
}

bool BackupService::LoadsCleanly(const fs::path& file, std::string* error) {
    std::string why;
    if (!StoreBackup::Inspect(file, &why)) {
        if (error) *error = why;
        return false;
    }
    PrefsStore copy;
    if (!copy.OpenPath(file, &why, PrefsStore::Mode::ReadOnly)) {
        if (error) *error = why;
        return false;
    }
    const std::vector<std::string> bad = SaveStore::UnreadableIn(copy, PlayerData::SaveFields());
    if (bad.empty()) return true;
    if (error) {
        *error = "values that do not read back:";
        for (const std::string& key : bad) *error += " " + key;
    }
    return false;
}

std::optional<BackupInfo> BackupService::NewestClean() {
    for (BackupInfo& info : List())
        if (LoadsCleanly(info.path, nullptr)) return info;
    return std::nullopt;
}

bool BackupService::Restore(const std::string& name, std::string* error, bool copyFirst) {
    const std::optional<BackupInfo> backup = Find(name);
    std::string why;
    if (!backup || !LoadsCleanly(backup->path, &why)) {
        if (error) *error = backup ? "backup " + name + " cannot be used: " + why : "no backup named " + name;
        return false;
    }
    PrefsStore& store = PrefsStore::Instance();
    const fs::path file = StoreFile();
    // The store as it is now stays within reach: a restore can be undone by another.
    if ((copyFirst && !MakeBefore("restore", &why)) || !store.Flush(&why)) {
        if (error) *error = "the current progress could not be kept first, nothing was restored: " + why;
        return false;
    }
    store.Close();
    const bool replaced = StoreBackup::Replace(backup->path, file, &why);
    std::string openError;
    if (!store.OpenPath(file, &openError)) {
        if (error) *error = "the store did not open again: " + openError;
        return false;
    }
    if (!replaced) {
        if (error) *error = "backup " + name + " could not be put in place, nothing changed: " + why;
        return false;
    }
    LC_LOG_INFO(Save, "progress restored from backup " + name);
    return true;
}

bool BackupService::RestoreOverDamaged(const std::string& name, std::string* error, std::string* keptAs) {
    const std::optional<BackupInfo> backup = Find(name);
    std::string why;
    if (!backup || !LoadsCleanly(backup->path, &why)) {
        if (error) *error = backup ? "backup " + name + " cannot be used: " + why : "no backup named " + name;
        return false;
    }
    const fs::path file = engine::Paths::DataFolder() / PrefsStore::kFileName;
    const fs::path kept = file.string() + ".damaged-" + Format(LocalNow(), "%Y%m%d-%H%M%S");
    std::error_code ec;
    if (fs::exists(file, ec)) {
        fs::rename(file, kept, ec);
        if (ec) {
            if (error) *error = "the damaged store could not be moved aside: " + ec.message();
            return false;
        }
        // Its log holds part of the damaged state: kept with it, not replayed onto the backup.
        fs::rename(file.string() + "-wal", kept.string() + "-wal", ec);
        LC_LOG_WARNING(Save, "the damaged store is kept as " + kept.string());
        if (keptAs) *keptAs = kept.string();
    }
    if (!StoreBackup::Replace(backup->path, file, &why)) {
        fs::rename(kept, file, ec);
        if (error) *error = "backup " + name + " could not be put in place: " + why;
        return false;
    }
    return true;
}

void BackupService::WaitIdle() {
    // The pool's idle wait at least once: a task that has counted itself out may still be
    // finishing (posting its answer, freeing its texts).
    do {
        engine::WorkerPool::Instance().WaitIdle();
    } while (gInFlight.load() > 0);
}

void BackupService::ResetForTests() {
    WaitIdle();
    SetCopiedDay({});
}

std::string BackupService::CopiedDay() {
    std::lock_guard<std::mutex> lock(gDayMutex);
    return gCopiedDay;
}

void BackupService::SetCopiedDay(std::string day) {
    std::lock_guard<std::mutex> lock(gDayMutex);
    gCopiedDay = std::move(day);
}

}  // namespace lc
