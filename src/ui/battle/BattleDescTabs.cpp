#include "ui/battle/BattleDescTabs.h"

#include <string>

#include "core/scene/AssetManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace lc {

void BattleDescTabs::Bind(engine::Node* root, const char* self) {
    auto bind = [root](const char* path, std::function<void()> fn) {
        if (auto* b = Find<engine::Button>(root, path)) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(std::move(fn));
        }
    };
    bind("view/btnOpenSkillView", [] {
        AssetManager::Instance().Close(kAttributeScreen);
        AssetManager::Instance().Open(kSkillScreen);
    });
    bind("view/btnOpenAttributeView", [] {
        AssetManager::Instance().Open(kAttributeScreen);
        AssetManager::Instance().Close(kSkillScreen);
    });
    bind("btnClose", [self] { AssetManager::Instance().Close(self); });
}

}  // namespace lc
