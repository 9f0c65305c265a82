#include "ui/lobby/LobbyText.h"

#include "core/scene/AssetManager.h"
#include "core/scene/Util.h"

namespace lc {

std::string LobbyText::Get(const std::string& key, const UIArgs& args) {
    return Util::LangText(key, args);
}

void LobbyText::Notice(const std::string& text) {
    AssetManager::Instance().Open("UIPrompt", {text});
}

void LobbyText::Confirm(const std::string& text) {
    AssetManager::Instance().Open("UIPromptConfirm", {text});
}

}  // namespace lc
