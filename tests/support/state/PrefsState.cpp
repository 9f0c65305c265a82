// The preference store and the full-disk switch of its file layer.
#include "GameStateGuard.h"
#include "engine/prefs/FullDiskVfs.h"
#include "engine/prefs/PrefsStore.h"

namespace lc::test {
namespace {

using engine::PrefsStore;
using Layer = GameStateGuard::Layer;

// A store a test opened is closed unwritten (its changes were the test's); one the suite
// opened stays as it is.
const bool kStore = GameStateGuard::Register(Layer::Prefs, "preference store", [] {
    PrefsStore& store = PrefsStore::Instance();
    return [open = store.IsOpen(), listener = store.GetWriteFailureListener()] {
        PrefsStore& store = PrefsStore::Instance();
        store.SetWriteFailureListener(listener);
        if (open || !store.IsOpen()) return;
        store.DiscardPendingChanges();
        (void)store.Close();  // nothing is pending, so nothing can be lost
    };
});

const bool kFullDisk = GameStateGuard::Register(Layer::Prefs, "full disk and dying writes", [] {
    using engine::FullDiskVfs;
    return [full = FullDiskVfs::IsFull(), failing = FullDiskVfs::IsSyncFailing(),
            dieAt = FullDiskVfs::DieAtWriteSetting()] {
        FullDiskVfs::SetFull(full);
        FullDiskVfs::SetSyncFailing(failing);
        FullDiskVfs::DieAtWrite(dieAt);
    };
});

}  // namespace
}  // namespace lc::test
