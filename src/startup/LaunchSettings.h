#pragma once

#include <string>
#include <string_view>

#include "core/SettingsAssetSingleton.h"

namespace lc {

// How the launch scene is set up. Asset: <resource root>/settings/LaunchSettings.json.
struct LaunchSettings : SettingsAssetSingleton<LaunchSettings> {
    static constexpr std::string_view kAssetName = "LaunchSettings";

    bool isJumpPlayerIdV = false;  // skip the sign-in step: straight to the lobby

    [[nodiscard]] bool ReadJson(const std::string& text, std::string* error);
};

}  // namespace lc
