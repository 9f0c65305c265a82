#pragma once

#include <string>

#include "core/LocalizationManager.h"
#include "core/scene/Util.h"
#include "engine/ui/Color.h"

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

}  // namespace lc::LobbyStyle
