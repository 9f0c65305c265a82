#include "core/scene/ScreenRegistry.h"

namespace lc {

ScreenRegistry& ScreenRegistry::Instance() {
    static ScreenRegistry registry;
    return registry;
}

std::vector<std::string> ScreenRegistry::ShippedNames() const {
    std::vector<std::string> out;
    for (const auto& [name, shipped] : shipped_)
        if (shipped) out.push_back(name);
    return out;
}

}  // namespace lc
