#include "core/scene/SettingsFlush.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace lc {

bool SettingsFlush::Now(const std::string& what) {
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    if (!store.IsOpen()) return false;
    std::string error;
    if (store.Flush(&error)) return true;
    LC_LOG_ERROR(Ui, what + " not saved: " + error);
    return false;
}

}  // namespace lc
