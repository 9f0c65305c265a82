#pragma once

#include <map>
#include <string>

namespace lc {

// Sprite references ("Atlas/name") of the lobby's hero and equipment pictures, taken from the
// atlases the settings name.
class LobbySprites {
  public:
    // Quality 1..4 -> "N", "R", "SR", "SSR" (UIHeroSelect.dicQualityAndSpriteName).
    static const std::map<int, std::string>& QualityNames();
    // The quality badge; quality 1's for an unknown quality.
    static std::string Quality(int quality);
    static std::string MapAndHero(const std::string& name);
    static std::string Equip(const std::string& name);
    // "zhuangbeige-{quality}", clamped to the four frames.
    static std::string EquipFrame(int quality);
    // False only when an atlas catalog is installed and lacks the sprite.
    static bool Exists(const std::string& ref);
};

}  // namespace lc
