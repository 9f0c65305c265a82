#include "battle/combat/actors/BattleResources.h"

#include "core/GameSettings.h"
#include "core/scene/TemplateProps.h"
#include "engine/res/ResourceCache.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"

namespace lc {

std::string BattleResources::NameOf(const std::string& path) {
    const std::string& folder = GameSettings::Instance().PrefabPath;
    return folder.empty() ? path : folder + "/" + path;
}

const engine::Template* BattleResources::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    TemplateProps::ApplyPending();
    return engine::ResourceCache::Instance().GetTemplate(NameOf(path));
}

std::unique_ptr<engine::Node> BattleResources::Instantiate(const std::string& path) {
    const engine::Template* tpl = Find(path);
    if (!tpl) return nullptr;
    auto node = tpl->Instantiate();
    auto slash = path.rfind('/');
    node->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    return node;
}

}  // namespace lc
