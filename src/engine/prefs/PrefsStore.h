#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace lc::engine {

// The key-value preference store: one SQLite file prefs.sqlite in the data folder. Reads come
// from memory; changes stay in memory until Flush writes all of them in one transaction, so
// after a crash the file holds exactly the last flushed state. Main thread only.
class PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    static PrefsStore& Instance();

    // Opens (or creates) <dataFolder>/prefs.sqlite and reads it. A file that is not a valid
    // store is left exactly as it is: false, `error` says why, and the store stays closed.
    bool Open(const std::filesystem::path& dataFolder, std::string* error);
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
    // written and the changes stay held.
    bool Flush(std::string* error = nullptr);
    // Flushes and closes; the in-memory values are dropped.
    void Close();

  private:
    enum class Kind { String = 0, Integer = 1 };
    struct Entry {
        Kind kind;
        std::string value;
    };

    bool OpenFile(const std::filesystem::path& path, bool existed, bool* hasPrefs, std::string* error);
    bool ReadAll(std::string* error);
    bool PrepareForWrites(bool hasPrefs, std::string* error);
    bool WritePending(std::string* error);
    void Set(const std::string& key, Kind kind, std::string value);
    void Reset();

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::map<std::string, Entry> values_;
    std::map<std::string, std::optional<Entry>> pending_;  // none = delete the key
    bool deleteAllPending_ = false;
};

}  // namespace lc::engine
