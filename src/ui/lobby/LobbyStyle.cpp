#include "ui/lobby/LobbyStyle.h"

#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UIText.h"

namespace lc::LobbyStyle {

void Prompt(const std::string& key, const UIArgs& args) {
    AssetManager::Instance().Open("UIPrompt", {Text(key, args)});
}

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

void Show(UIText* text, bool on) {
    if (text) text->GetNode()->SetActive(on);
}

void RecountAchievements() {
    AssetManager::Instance().Open("UIAchievement", {false});
    Msg::Lobby_Update_btnAchievement_RedDot.Broadcast();
}

}  // namespace lc::LobbyStyle
