#pragma once

#include <filesystem>
#include <string>

namespace lc::engine {

// One game process owns a data folder at a time: each keeps the whole store in memory, so two
// would overwrite each other's progress. An exclusive advisory lock on the folder itself, held
// until Release or the end of the process (the system drops it even after a kill): deleting
// or replacing a file inside cannot free it. The file kFileName beside the store only names
// the owner's process for the message the next one shows.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = "layercrawl.lock";
    // The `detail` of HeldElsewhere in the browser: the game is open in another tab.
    static constexpr const char* kOtherTab = "another tab";
    enum class Result { Acquired, HeldElsewhere, Unavailable };

    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting, making the folder when it is missing. HeldElsewhere:
    // another process has it (`detail` names its process id when known). Unavailable: the
    // folder cannot be made, opened or locked; `detail` says why.
    Result Acquire(const std::filesystem::path& folder, std::string* detail);
    void Release();
    bool Held() const { return fd_ >= 0; }

    // The process-wide lock of the game's data folder.
    static DataFolderLock& Instance();

  private:
    static void WriteOwner(const std::filesystem::path& folder);

    int fd_ = -1;
};

}  // namespace lc::engine
