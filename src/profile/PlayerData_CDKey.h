#pragma once

#include <string>

#include "profile/SaveMember.h"

namespace lc {

// A redeemed gift code.
struct PlayerData_CDKey {
    std::string cdkey;

    static constexpr auto SaveMembers() { return std::make_tuple(Member("cdkey", &PlayerData_CDKey::cdkey)); }
    bool operator==(const PlayerData_CDKey&) const = default;
};

}  // namespace lc
