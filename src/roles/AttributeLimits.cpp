#include "roles/AttributeLimits.h"

#include <climits>
#include <string>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc {

std::optional<AttributeLimits::Bounds> AttributeLimits::Get(int attributeId) {
    const Configs::Attribute* record = ConfigManager::Attributes.Find(attributeId);
    if (record == nullptr) {
        LC_LOG_ERROR(Battle,
                     "Attribute table lacks id " + std::to_string(attributeId) + "; value left unclamped");
        return std::nullopt;
    }
    Bounds b;
    b.min = static_cast<float>(record->min);
    b.max = record->max == 0 ? static_cast<float>(INT_MAX) : static_cast<float>(record->max);
    return b;
}

}  // namespace lc
