#pragma once

namespace lc {

// The enter-game gate of the sign-in background: an account enters the lobby; a guest or a
// missing account is told why and stays (a missing account quits after the prompt).
class SignInGate {
  public:
    // Language keys of the two gate prompts.
    static constexpr const char* kNoAccountText = "launch_no_account";
    static constexpr const char* kGuestText = "launch_guest_refused";

    static void Enter();
};

}  // namespace lc
