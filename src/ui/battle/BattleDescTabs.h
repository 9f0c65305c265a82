#pragma once

namespace lc::engine {
class Node;
}

namespace lc {

// The pair of tab buttons that links the skill and attribute panels of a fight: each tab
// closes the other panel and opens its own.
class BattleDescTabs {
  public:
    static constexpr const char* kSkillScreen = "UIBattleSkillDesc";
    static constexpr const char* kAttributeScreen = "UIBattleAttributeDesc";
    // Binds "view/btnOpenSkillView", "view/btnOpenAttributeView" and "btnClose" (closes `self`).
    static void Bind(engine::Node* root, const char* self);
};

}  // namespace lc
