#pragma once

#include <string>

#include "core/LocalizationManager.h"
#include "core/scene/Util.h"
#include "engine/ui/Color.h"

namespace lc {
class UIText;
namespace engine {
class Node;
}
}  // namespace lc

namespace lc::LobbyStyle {

// Refusal / not affordable #E04545, enough #FFFFFF, chosen #5BD67A.
inline constexpr engine::Color kRefusal{224 / 255.0f, 69 / 255.0f, 69 / 255.0f, 1};
inline constexpr engine::Color kEnough = engine::Color::White();
inline constexpr engine::Color kChosen{91 / 255.0f, 214 / 255.0f, 122 / 255.0f, 1};

inline engine::Color Affordable(bool ok) {
    return ok ? kEnough : kRefusal;
}

// A language-table text with {0}, {1} ... filled.
inline std::string Text(const std::string& key, const UIArgs& args = {}) {
    return Util::FillPlaceholders(LocalizationManager::Instance().GetText(key), args);
}

// A toast with a language-table text.
void Prompt(const std::string& key, const UIArgs& args = {});
// Null-safe show / hide of a node or of a text's node.
void Show(engine::Node* node, bool on);
void Show(UIText* text, bool on);
// A tab button drawn as the open one (orange, dark label) or as one of the others (offSprite,
// white label); the label is the button's child "label".
void ShowTabOpen(engine::Node* button, bool open, const char* offSprite);
// The achievement screen recounts its claimable tasks (hidden) and the bottom bar's dot follows.
void RecountAchievements();

}  // namespace lc::LobbyStyle
