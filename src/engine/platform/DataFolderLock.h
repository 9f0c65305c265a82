#pragma once

#include <filesystem>
#include <string>

namespace lc::engine {

// One game process owns a data folder at a time: each keeps the whole store in memory, so two
// would overwrite each other's progress. An exclusive advisory lock on a file in the folder,
// held until Release or the end of the process (the system drops it even after a kill).
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "layercrawl.lock";
    enum class Result { Acquired, HeldElsewhere, Unavailable };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. HeldElsewhere: another process has it (`detail` names
    // its process id when known). Unavailable: no lock file can be made (a read-only folder);
    // `detail` says why.
    Result Acquire(const std::filesystem::path& folder, std::string* detail);
    void Release();
    bool Held() const { return fd_ >= 0; }

    // The process-wide lock of the game's data folder.
    static DataFolderLock& Instance();

  private:
    int fd_ = -1;
};

}  // namespace lc::engine
