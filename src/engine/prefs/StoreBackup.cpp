#include "engine/prefs/StoreBackup.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/prefs/FullDiskVfs.h"
#include "engine/prefs/PrefsStore.h"

namespace lc::engine {

namespace fs = std::filesystem;

namespace {

std::string SystemText(int err) {
    if (err == ENOSPC || err == EDQUOT) return "the disk is full";
    return std::strerror(err);
}

// Data of a file (or the names in a folder) on the disk before the next step relies on it.
bool SyncToDisk(const fs::path& path, std::string* error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && fdatasync(fd) == 0;
    const int err = errno;
    if (fd >= 0) close(fd);
    if (!ok && error) *error = "cannot sync " + path.string() + ": " + SystemText(err);
    return ok;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

fs::path TempOf(const fs::path& target) {
    return target.string() + StoreBackup::kTempSuffix;
}

// Synced under the temporary name, renamed, then the folder synced: whole or absent.
bool Publish(const fs::path& temp, const fs::path& target, std::string* error) {
    if (!SyncToDisk(temp, error)) return false;
    if (rename(temp.c_str(), target.c_str()) != 0) {
        if (error) *error = "cannot rename " + temp.string() + ": " + SystemText(errno);
        return false;
    }
    return SyncToDisk(target.parent_path(), error);
}

std::string SqlQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

bool VacuumInto(const fs::path& source, const fs::path& temp, std::string* error) {
    FullDiskVfs::Install();
    sqlite3* db = nullptr;
    // Through our file layer, so a test can fill the disk under a backup too.
    int rc = sqlite3_open_v2(source.c_str(), &db, SQLITE_OPEN_READONLY, FullDiskVfs::kName);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        const std::string sql = "VACUUM INTO " + SqlQuoted(temp.string());
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK && error) {
        const int primary = db ? sqlite3_extended_errcode(db) & 0xff : rc;
        *error = primary == SQLITE_FULL ? std::string("the disk is full")
                                        : std::string(db ? sqlite3_errmsg(db) : "cannot open the store");
    }
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

bool CopyBytes(const fs::path& from, const fs::path& to, std::string* error) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec && error) *error = "cannot copy " + from.string() + ": " + SystemText(ec.value());
    return !ec;
}

}  // namespace

bool StoreBackup::Copy(const fs::path& source, const fs::path& target, std::string* error) {
    const fs::path temp = TempOf(target);
    RemoveQuietly(temp);
    if (VacuumInto(source, temp, error) && Publish(temp, target, error)) return true;
    RemoveQuietly(temp);
    return false;
}

bool StoreBackup::Inspect(const fs::path& file, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        if (error) *error = "no such file";
        return false;
    }
    PrefsStore store;
    std::string why;
    const bool ok = store.OpenPath(file, &why, PrefsStore::Mode::ReadOnly);
    if (!ok && error) *error = why;
    return ok;
}

bool StoreBackup::Replace(const fs::path& backup, const fs::path& storeFile, std::string* error) {
    const fs::path temp = TempOf(storeFile);
    RemoveQuietly(temp);
    if (!CopyBytes(backup, temp, error) || !SyncToDisk(temp, error)) {
        RemoveQuietly(temp);
        return false;
    }
    // A log or index left by the old store would be replayed onto the new file.
    for (const char* end : {"-wal", "-shm"}) RemoveQuietly(storeFile.string() + end);
    if (Publish(temp, storeFile, error)) return true;
    RemoveQuietly(temp);
    return false;
}

void StoreBackup::RemoveLeftovers(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > std::strlen(kTempSuffix) && name.ends_with(kTempSuffix))
            RemoveQuietly(entry.path());
    }
}

}  // namespace lc::engine
