#pragma once

#include <optional>
#include <string_view>

namespace lc {

// What the sign-in service says about the current account.
enum class SignInStatus { NotSignedIn = 0, SigningIn = 1, Anonymous = 2, Account = 3 };

constexpr std::string_view ToString(SignInStatus s) {
    switch (s) {
        case SignInStatus::NotSignedIn:
            return "NotSignedIn";
        case SignInStatus::SigningIn:
            return "SigningIn";
        case SignInStatus::Anonymous:
            return "Anonymous";
        case SignInStatus::Account:
            return "Account";
    }
    return "NotSignedIn";
}

}  // namespace lc
