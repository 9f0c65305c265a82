#include "battle/combat/actors/BattleResources.h"

#include <filesystem>
#include <vector>

#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc {

std::map<std::string, std::unique_ptr<engine::Template>>& BattleResources::Cache() {
    static std::map<std::string, std::unique_ptr<engine::Template>> cache;
    return cache;
}

const engine::Template* BattleResources::Find(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    // Paths come from code and data ids; never let one climb out of the template folder.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
        cache[path] = nullptr;
        return nullptr;
    }
    std::filesystem::path file =
        engine::Paths::ResourceRoot() / GameSettings::Instance().PrefabPath / (path + ".json");
    std::unique_ptr<engine::Template> tpl;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::vector<std::string> errors;
        tpl = engine::Template::Load(file, errors, engine::SpriteCatalog::Current());
        for (const auto& e : errors) engine::Log::Error(e);
    }
    const engine::Template* result = tpl.get();
    cache[path] = std::move(tpl);
    return result;
}

std::unique_ptr<engine::Node> BattleResources::Instantiate(const std::string& path) {
    const engine::Template* tpl = Find(path);
    if (!tpl) return nullptr;
    auto node = tpl->Instantiate();
    auto slash = path.rfind('/');
    node->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return node;
}

void BattleResources::Clear() {
    Cache().clear();
}

}  // namespace lc
