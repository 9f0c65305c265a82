#pragma once

#include <string>

#include "core/scene/UIArg.h"

namespace lc {

// Player-facing texts of the lobby screens by language key, and the two prompt forms they use.
class LobbyText {
  public:
    // The key's text in the current language, "\n" and "@" as line breaks, {0}... filled.
    static std::string Get(const std::string& key, const UIArgs& args = {});
    // A passing notice (UIPrompt) / a notice with an OK button (UIPromptConfirm).
    static void Notice(const std::string& text);
    static void Confirm(const std::string& text);
};

}  // namespace lc
