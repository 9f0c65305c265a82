#pragma once

namespace lc {

// The enter-game gate of the sign-in background: an account enters the lobby; a guest or a
// missing account is told why and stays (a missing account quits after the prompt).
class SignInGate {
  public:
    static constexpr const char* kNoAccountText = "ID异常，即将退出！";
    static constexpr const char* kGuestText =
        "为响应防沉迷号召暂不支持游客登录，请点击用户，关联邮箱或手机登录以便防沉迷验证";

    static void Enter();
};

}  // namespace lc
