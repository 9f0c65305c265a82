#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace lc::engine {

// The key-value preference store: one SQLite file prefs.sqlite in the data folder. Reads come
// from memory; changes stay in memory until Flush writes all of them in one transaction, so
// after a crash the file holds exactly the last flushed state. Main thread only.
class PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";
    // An unreadable entry is kept under its key + this suffix before anything overwrites it.
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Why the store cannot keep what it holds: the disk is full, the file or its folder is
    // read-only, the disk took the write but did not confirm it (a failing sync: the changes
    // are in the file and usually read back, but a crash of the system may lose them), or
    // something else the system reported.
    enum class WriteCause { None, DiskFull, ReadOnly, Unconfirmed, Other };
    struct WriteProblem {
        WriteCause cause = WriteCause::None;
        std::filesystem::path folder;
        std::string detail;  // the system's own words
        explicit operator bool() const { return cause != WriteCause::None; }
    };
    using WriteFailureListener = std::function<void(const WriteProblem&)>;
    // ReadOnly: a designer tool reading beside a running game; nothing is created or written.
    enum class Mode { ReadWrite, ReadOnly };

    static PrefsStore& Instance();

    // Opens (or creates) <dataFolder>/prefs.sqlite and reads it. A file that is not a valid
    // store is left exactly as it is: false, `error` says why, and the store stays closed.
    // A store that opens but cannot be written stays open for reading with GetWriteProblem set.
    [[nodiscard]] bool Open(const std::filesystem::path& dataFolder, std::string* error, Mode mode = Mode::ReadWrite);
    // The same for a store file of any name (a backup being checked or restored).
    [[nodiscard]] bool OpenPath(const std::filesystem::path& file, std::string* error, Mode mode = Mode::ReadWrite);
    // Tests: a store in memory only, empty.
    void OpenInMemory();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& FilePath() const { return path_; }

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    // A key holding the other kind reads as the fallback.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool HasPendingChanges() const { return deleteAllPending_ || !pending_.empty(); }
    // Writes every held change in one transaction (synchronous=FULL). On failure nothing is
    // written, the changes stay held for the next flush, and the listener hears of it when the
    // store was writable until then.
    [[nodiscard]] bool Flush(std::string* error = nullptr);

    // The reason the last flush (or the check at open) failed; empty once a flush succeeds.
    const WriteProblem& GetWriteProblem() const { return problem_; }
    // Whether any flush since Open failed, even when a later one stored everything.
    bool HadWriteFailure() const { return hadFailure_; }
    void SetWriteFailureListener(WriteFailureListener listener) { listener_ = std::move(listener); }
    const WriteFailureListener& GetWriteFailureListener() const { return listener_; }
    // Told after every flush that wrote changes to the file (the browser build copies the
    // file on to its lasting storage then).
    void SetFlushedListener(std::function<void()> listener) { flushed_ = std::move(listener); }
    // A later copy of the written file failed (the browser's storage refused it): kept as the
    // write problem, and the failure listener hears of it when the store was writable until then.
    void ReportWriteFailure(WriteProblem problem);

    // The entries Open found unreadable (an unknown kind, an integer entry whose text is no
    // integer), in the order met. Each is left out, so its reader's default applies, and its
    // text is kept under key + kUnreadableSuffix: one bad entry does not cost the whole store.
    const std::vector<std::string>& UnreadableKeys() const { return unreadable_; }

    // The stored text of a key of either kind (integers as their digits), or none.
    std::optional<std::string> GetStoredText(const std::string& key) const;
    bool IsStringEntry(const std::string& key) const;
    // Forgets every change not yet flushed (memory goes back to the stored state at next Open).
    void DiscardPendingChanges() {
        pending_.clear();
        deleteAllPending_ = false;
    }
    // Flushes and closes; the in-memory values are dropped. False when held changes could not
    // be written and are lost.
    bool Close();

  private:
    enum class Kind { String = 0, Integer = 1 };
    struct Entry {
        Kind kind;
        std::string value;
    };

    [[nodiscard]] bool OpenFile(const std::filesystem::path& path, bool existed, bool* hasPrefs, std::string* error);
    [[nodiscard]] bool CreateFile(const std::filesystem::path& path, std::string* error);
    [[nodiscard]] bool ReadAll(std::string* error);
    void SetAsideUnreadable(const std::vector<std::pair<std::string, std::string>>& rows);
    [[nodiscard]] bool PrepareForWrites(bool hasPrefs, std::string* error);
    void CheckWritable();
    [[nodiscard]] bool WritePending(std::string* error);
    void Set(const std::string& key, Kind kind, std::string value);
    void Reset();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::map<std::string, Entry> values_;
    std::map<std::string, std::optional<Entry>> pending_;  // none = delete the key
    bool deleteAllPending_ = false;
    Mode mode_ = Mode::ReadWrite;
    WriteProblem problem_;
    bool hadFailure_ = false;
    WriteFailureListener listener_;
    std::function<void()> flushed_;
    std::vector<std::string> unreadable_;
};

}  // namespace lc::engine
