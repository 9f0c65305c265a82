#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <strings.h>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/platform/Log.h"
#include "engine/prefs/FullDiskVfs.h"

namespace lc::engine {

namespace fs = std::filesystem;

namespace {

constexpr char kSqliteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                   'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return stmt_; }
    void BindText(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt_); }
    std::string Text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    long long Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    if (error) *error = std::string(sql) + ": " + (msg ? msg : sqlite3_errmsg(db));
    sqlite3_free(msg);
    return false;
}

// An existing non-empty file must at least carry the SQLite header before SQLite opens it.
bool HasSqliteHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, sizeof(kSqliteMagic)> head{};
    in.read(head.data(), head.size());
    return in.gcount() == static_cast<std::streamsize>(head.size()) &&
           std::memcmp(head.data(), kSqliteMagic, head.size()) == 0;
}

bool SameType(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// The prefs table must be exactly (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL).
bool PrefsTableHasOurShape(sqlite3* db) {
    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int pk;
    };
    static constexpr std::array<Column, 3> kColumns{
        {{"key", "TEXT", 0, 1}, {"kind", "INTEGER", 1, 0}, {"value", "TEXT", 1, 0}}};
    Statement info(db, "PRAGMA table_info(prefs)");
    if (!info.ok()) return false;
    std::size_t i = 0;
    while (info.Step() == SQLITE_ROW) {
        if (i >= kColumns.size()) return false;
        const Column& c = kColumns[i++];
        if (info.Text(1) != c.name || !SameType(info.Text(2), c.type) || info.Int(3) != c.notNull ||
            info.Int(5) != c.pk)
            return false;
    }
    return i == kColumns.size();
}

std::optional<int> ParseInt(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL)";

// What the last failed call on `db` means for the player: a full disk and a read-only file or
// folder are told apart from a damaged file.
PrefsStore::WriteCause CauseOf(sqlite3* db) {
    const int extended = sqlite3_extended_errcode(db);
    const int primary = extended & 0xff;
    const int sys = sqlite3_system_errno(db);
    if (extended == SQLITE_IOERR_FSYNC || extended == SQLITE_IOERR_DIR_FSYNC)
        return PrefsStore::WriteCause::Unconfirmed;
    if (primary == SQLITE_FULL || sys == ENOSPC || sys == EDQUOT) return PrefsStore::WriteCause::DiskFull;
    if (primary == SQLITE_READONLY || sys == EROFS || sys == EACCES || sys == EPERM)
        return PrefsStore::WriteCause::ReadOnly;
    return PrefsStore::WriteCause::Other;
}

// A file that cannot even be opened: the system's error is not always kept by SQLite, so the
// folder itself is asked whether it takes writes.
PrefsStore::WriteCause OpenCauseOf(sqlite3* db, const fs::path& path) {
    const PrefsStore::WriteCause cause = CauseOf(db);
    if (cause != PrefsStore::WriteCause::Other) return cause;
    if (access(path.parent_path().c_str(), W_OK) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM))
        return PrefsStore::WriteCause::ReadOnly;
    return cause;
}

std::string CauseText(PrefsStore::WriteCause cause) {
    switch (cause) {
        case PrefsStore::WriteCause::DiskFull:
            return "the disk is full";
        case PrefsStore::WriteCause::ReadOnly:
            return "the file or its folder is read-only";
        case PrefsStore::WriteCause::Unconfirmed:
            return "the disk did not confirm the write";
        default:
            return "it cannot be written";
    }
}

PrefsStore::WriteCause CauseOfErrno(int err) {
    if (err == ENOSPC || err == EDQUOT) return PrefsStore::WriteCause::DiskFull;
    if (err == EROFS || err == EACCES || err == EPERM) return PrefsStore::WriteCause::ReadOnly;
    return PrefsStore::WriteCause::Other;
}

// fdatasync of a file or a folder; errno is kept for the caller.
bool SyncPath(const fs::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fdatasync(fd) == 0;
    const int err = errno;
    close(fd);
    errno = err;
    return ok;
}

}  // namespace

PrefsStore::~PrefsStore() {
    Close();
}

PrefsStore& PrefsStore::Instance() {
    static PrefsStore store;
    return store;
}

bool PrefsStore::Open(const fs::path& dataFolder, std::string* error, Mode mode) {
    return OpenPath(dataFolder / kFileName, error, mode);
}

bool PrefsStore::OpenPath(const fs::path& path, std::string* error, Mode mode) {
    Close();
    FullDiskVfs::Install();
    mode_ = mode;
    std::error_code ec;
    if (mode == Mode::ReadWrite) fs::create_directories(path.parent_path(), ec);
    const bool existed = fs::exists(path, ec);
    std::string why;
    if (!existed && mode == Mode::ReadOnly) {
        // Nothing stored yet: an empty store that never writes.
        OpenInMemory();
        mode_ = Mode::ReadOnly;
        path_ = path;
        return true;
    }
    const bool created = !existed && mode == Mode::ReadWrite;
    if (created && !CreateFile(path, &why)) {
        Reset();
        if (error) *error = "preference store " + path.string() + " cannot be used (left untouched): " + why;
        return false;
    }
    if (existed &&
        (!fs::is_regular_file(path, ec) || (fs::file_size(path, ec) > 0 && !HasSqliteHeader(path)))) {
        why = "not an SQLite database";
    } else if (bool hasPrefs = false; OpenFile(path, true, &hasPrefs, &why) && (!hasPrefs || ReadAll(&why)) &&
                                      (mode == Mode::ReadOnly || PrepareForWrites(hasPrefs, &why))) {
        path_ = path;
        // Making the file was the real write that proves the disk takes writes.
        if (mode == Mode::ReadWrite && !created) CheckWritable();
        return true;
    }
    Reset();
    if (error) *error = "preference store " + path.string() + " cannot be used (left untouched): " + why;
    return false;
}

void PrefsStore::OpenInMemory() {
    Close();
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !Exec(db_, kCreateTable, nullptr))
        LC_LOG_ERROR(Save, "preference store: cannot create the in-memory store");
}

// Validates an opened file as a preference store. Its statements are finalised on return, so
// no read transaction is left open for the journal-mode switch that follows.
static bool CheckIsOurStore(sqlite3* db, bool* hasPrefs, std::string* error) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.ok() || check.Step() != SQLITE_ROW || check.Text(0) != "ok") {
        const int primary = sqlite3_extended_errcode(db) & 0xff;
        const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_OK ||
                             primary == SQLITE_ROW || primary == SQLITE_DONE;
        *error = (damaged ? std::string("damaged or not an SQLite database") : CauseText(CauseOf(db))) +
                 " (" + sqlite3_errmsg(db) + ")";
        return false;
    }
    Statement objects(db, "SELECT count(*), sum(type = 'table' AND name = 'prefs') FROM sqlite_master");
    if (!objects.ok() || objects.Step() != SQLITE_ROW) {
        *error = sqlite3_errmsg(db);
        return false;
    }
    const long long count = objects.Int(0);
    *hasPrefs = objects.Int(1) > 0;
    if (count > 0 && !*hasPrefs) {
        *error = "an SQLite database of something else (no prefs table)";
        return false;
    }
    if (*hasPrefs && !PrefsTableHasOurShape(db)) {
        *error = "its prefs table has another shape";
        return false;
    }
    return true;
}

bool PrefsStore::OpenFile(const fs::path& path, bool existed, bool* hasPrefs, std::string* error) {
    const int flags = mode_ == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, FullDiskVfs::kName) != SQLITE_OK) {
        *error = db_ ? CauseText(OpenCauseOf(db_, path)) + " (" + sqlite3_errmsg(db_) + ")" : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // Reading only until the file is known to be ours.
    return CheckIsOurStore(db_, hasPrefs, error);
}

bool PrefsStore::PrepareForWrites(bool hasPrefs, std::string* error) {
    // Write-ahead log with full syncs: every commit is on disk before Flush returns, at one
    // sync per commit instead of the rollback journal's several.
    // A read-only file cannot switch its journal; the writability check below reports it.
    if (sqlite3_db_readonly(db_, "main") == 1) return true;
    const auto fail = [&](const std::string& what) {
        *error = CauseText(CauseOf(db_)) + " (" + what + ")";
        return false;
    };
    std::string why;
    if (!Exec(db_, "PRAGMA journal_mode=WAL", &why) || !Exec(db_, "PRAGMA synchronous=FULL", &why))
        return fail(why);
    return hasPrefs || Exec(db_, kCreateTable, &why) || fail(why);
}

// A new store is made whole under a temporary name without syncs, synced once and renamed into
// place: a crash never leaves a half-made store, and making one costs two syncs, not eight.
bool PrefsStore::CreateFile(const fs::path& path, std::string* error) {
    const fs::path temp = path.string() + ".new";
    std::error_code ec;
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(temp.string() + end, ec);
    bool hasPrefs = false;
    std::string why;
    bool made = OpenFile(temp, false, &hasPrefs, &why);
    if (made && !(Exec(db_, "PRAGMA synchronous=OFF", &why) && Exec(db_, "PRAGMA journal_mode=WAL", &why) &&
                  Exec(db_, kCreateTable, &why))) {
        why = CauseText(CauseOf(db_)) + " (" + why + ")";
        made = false;
    }
    const bool closed = db_ && sqlite3_close(db_) == SQLITE_OK;
    db_ = nullptr;
    if (made && closed) {
        if (SyncPath(temp) && rename(temp.c_str(), path.c_str()) == 0 && SyncPath(path.parent_path()))
            return true;
        why = CauseText(CauseOfErrno(errno)) + " (" + std::strerror(errno) + ")";
    } else if (made) {
        why = "cannot close the new file";
    }
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(temp.string() + end, ec);
    *error = why;
    return false;
}

// One real write at open, so a full disk or a read-only file is known before the player plays
// a run that could not be kept. It goes to a scratch file through the same file layer and is
// not synced, so a start that changes nothing costs the disk no sync at all.
void PrefsStore::CheckWritable() {
    if (sqlite3_db_readonly(db_, "main") == 1) {
        problem_ = {WriteCause::ReadOnly, path_.parent_path(), path_.filename().string() + " is read-only"};
        hadFailure_ = true;
        return;
    }
    int sysErrno = 0;
    const int rc = FullDiskVfs::ProbeWrite(path_.string() + "-probe", &sysErrno);
    if (rc == SQLITE_OK) return;
    const WriteCause cause = (rc & 0xff) == SQLITE_FULL ? WriteCause::DiskFull : CauseOfErrno(sysErrno);
    std::string why = sqlite3_errstr(rc);
    if (sysErrno != 0) why += std::string(" (") + std::strerror(sysErrno) + ")";
    problem_ = {cause, path_.parent_path(), why};
    hadFailure_ = true;
    LC_LOG_ERROR(Save, "preference store cannot be written: " + CauseText(cause) + ": " + why);
}

bool PrefsStore::ReadAll(std::string* error) {
    Statement rows(db_, "SELECT key, kind, value FROM prefs");
    if (!rows.ok()) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> unreadable;
    int rc;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.Text(0);
        const long long kind = rows.Int(1);
        std::string value = rows.Text(2);
        if ((kind != 0 && kind != 1) || (kind == 1 && !ParseInt(value))) {
            LC_LOG_ERROR(Save, "preference store: entry \"" + key + "\" (kind " + std::to_string(kind) +
                                   ") cannot be read; its default applies and its text is kept aside");
            unreadable.emplace_back(std::move(key), std::move(value));
            continue;
        }
        values_[key] = Entry{static_cast<Kind>(kind), std::move(value)};
    }
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    SetAsideUnreadable(unreadable);
    return true;
}

// After every row is read, so a copy kept by an earlier start is not replaced by a later one.
void PrefsStore::SetAsideUnreadable(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (const auto& [key, value] : rows) {
        unreadable_.push_back(key);
        const std::string copy = key + std::string(kUnreadableSuffix);
        if (!HasKey(copy)) Set(copy, Kind::String, value);
        pending_[key] = std::nullopt;
    }
}

void PrefsStore::Set(const std::string& key, Kind kind, std::string value) {
    Entry e{kind, std::move(value)};
    values_[key] = e;
    pending_[key] = std::move(e);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, Kind::String, value);
}

void PrefsStore::SetInt(const std::string& key, int value) {
    Set(key, Kind::Integer, std::to_string(value));
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::String ? it->second.value : fallback;
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.kind != Kind::Integer) return fallback;
    return ParseInt(it->second.value).value_or(fallback);
}

bool PrefsStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0 || pending_.count(key) > 0) pending_[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    deleteAllPending_ = true;
}

bool PrefsStore::Flush(std::string* error) {
    if (!db_) {
        if (error) *error = "preference store is not open";
        return false;
    }
    if (mode_ == Mode::ReadOnly) {
        if (error) *error = "preference store is open for reading only";
        return !HasPendingChanges();
    }
    if (!HasPendingChanges()) return true;
    std::string why;
    if (!Exec(db_, "BEGIN IMMEDIATE", &why) || !WritePending(&why) || !Exec(db_, "COMMIT", &why)) {
        // The cause is read before the rollback replaces the connection's last error.
        const WriteCause cause = CauseOf(db_);
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK", nullptr);
        const std::string text = CauseText(cause) + ": " + why;
        if (error) *error = "preference store flush failed: " + text;
        LC_LOG_ERROR(Save, "preference store flush failed: " + text);
        ReportWriteFailure({cause, path_.parent_path(), why});
        return false;
    }
    pending_.clear();
    deleteAllPending_ = false;
    problem_ = {};
    if (flushed_) flushed_();
    return true;
}

void PrefsStore::ReportWriteFailure(WriteProblem problem) {
    const bool wasWritable = !problem_;
    problem_ = std::move(problem);
    hadFailure_ = true;
    if (wasWritable && listener_) listener_(problem_);
}

std::optional<std::string> PrefsStore::GetStoredText(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.value;
}

bool PrefsStore::IsStringEntry(const std::string& key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::String;
}

bool PrefsStore::WritePending(std::string* error) {
    if (deleteAllPending_ && !Exec(db_, "DELETE FROM prefs", error)) return false;
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.ok() || !remove.ok()) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    for (const auto& [key, change] : pending_) {
        Statement& s = change ? upsert : remove;
        s.BindText(1, key);
        if (change) {
            sqlite3_bind_int(s.get(), 2, static_cast<int>(change->kind));
            s.BindText(3, change->value);
        }
        const int rc = s.Step();
        s.Reset();
        if (rc != SQLITE_DONE) {
            *error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool PrefsStore::Close() {
    bool stored = true;
    if (db_ && mode_ == Mode::ReadWrite) {
        std::string error;
        stored = Flush(&error);
        if (!stored) LC_LOG_ERROR(Save, "preference store closed with unsaved changes: " + error);
    }
    Reset();
    return stored;
}

void PrefsStore::Reset() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
    values_.clear();
    pending_.clear();
    deleteAllPending_ = false;
    mode_ = Mode::ReadWrite;
    problem_ = {};
    hadFailure_ = false;
    unreadable_.clear();
}

}  // namespace lc::engine
