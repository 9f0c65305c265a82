#pragma once

#include <string>

namespace lc {

// A picture named by its atlas (the settings' atlas field) and its sprite name; the screens
// resolve it.
struct ProfileSprite {
    std::string atlas;
    std::string sprite;

    bool operator==(const ProfileSprite&) const = default;
};

}  // namespace lc
