#include "core/scene/SettingsFlush.h"

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace lc {

bool SettingsFlush::Now(const std::string& what) {
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    if (!store.IsOpen()) return false;
    std::string error;
    if (store.Flush(&error)) return true;
    engine::Log::Error(what + " not saved: " + error);
    return false;
}

}  // namespace lc
