#pragma once

#include <string_view>

namespace lc {

// The four kinds of advertisement the mediation service offers.
enum class AdKind { Splash = 0, Interstital = 1, Banner = 2, Reward = 3 };

constexpr std::string_view ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Splash:
            return "Splash";
        case AdKind::Interstital:
            return "Interstital";
        case AdKind::Banner:
            return "Banner";
        case AdKind::Reward:
            return "Reward";
    }
    return "Splash";
}

}  // namespace lc
