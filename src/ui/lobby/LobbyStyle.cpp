#include "ui/lobby/LobbyStyle.h"

#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

void ShowTabOpen(engine::Node* button, bool open, const char* offSprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = open ? "SA_UI/btn_primary" : offSprite;
    if (auto* label = button->Find<engine::Text>("label"))
        label->color = open ? engine::Color{42 / 255.0f, 22 / 255.0f, 0, 1} : engine::Color::White();
}

void RecountAchievements() {
    AssetManager::Instance().Open("UIAchievement", {false});
    Msg::Lobby_Update_btnAchievement_RedDot.Broadcast();
}

}  // namespace lc::LobbyStyle
