#pragma once

#include <string>

namespace lc::engine {

// An SQLite file layer over the system's own that can answer every write the way a full disk
// does (SQLITE_FULL, as the system layer reports ENOSPC) and every sync the way a failing disk
// does (SQLITE_IOERR_FSYNC), and counts the syncs. The preference store always opens through
// it; tests and scripts switch the faults on and off to play a disk that fills up and frees
// again, which a test cannot do to a real disk without mounting one.
class FullDiskVfs {
  public:
    static constexpr const char* kName = "lc-fulldisk";

    // Registers the layer once (not as the default); safe to call again.
    static void Install();
    static void SetFull(bool full);
    static bool IsFull();
    // Every sync fails after the data was handed to the system (fdatasync reporting EIO).
    static void SetSyncFailing(bool failing);
    static bool IsSyncFailing();
    // Syncs asked of the layer since the process started, failed ones included.
    static long SyncCount();
    // Writes a page to a scratch file at `path` (gone again when this returns) through the
    // layer, without a sync: whether the folder takes writes, at no cost to the disk's cache.
    // SQLITE_OK, or the layer's answer (SQLITE_FULL, SQLITE_CANTOPEN, ...) with the system's
    // errno in `sysErrno`.
    static int ProbeWrite(const std::string& path, int* sysErrno);
    // Tests: the process dies (as by a kill) at its n-th write or sync through the layer from
    // now on; 0 switches it off. Run in a forked child to crash a store at every step.
    static void DieAtWrite(int n);
    static int DieAtWriteSetting();
};

}  // namespace lc::engine
