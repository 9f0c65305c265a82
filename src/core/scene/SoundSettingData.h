#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lc {

// The player's two volumes as stored: {"soundVolume":1.0,"musicVolume":0.5}.
struct SoundSettingData {
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;

    std::string ToJson() const;
    // Nothing when the text is not such an object.
    static std::optional<SoundSettingData> FromJson(std::string_view text);
};

}  // namespace lc
