#pragma once

namespace lc::engine {

// An SQLite file layer over the system's own that can answer every write the way a full disk
// does (SQLITE_FULL, as the system layer reports ENOSPC). The preference store always opens
// through it; tests and scripts switch the full disk on and off to play a disk that fills up
// and frees again, which a test cannot do to a real disk without mounting one.
class FullDiskVfs {
  public:
    static constexpr const char* kName = "lc-fulldisk";

    // Registers the layer once (not as the default); safe to call again.
    static void Install();
    static void SetFull(bool full);
    static bool IsFull();
};

}  // namespace lc::engine
