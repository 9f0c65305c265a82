#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// The program's entry, on the first scene: brings the subsystems up in order (configuration,
// splash advert, sound, profile), then opens the sign-in background or the lobby. Also the
// enter-game handler of the sign-in screen.
class Launch : public engine::Component {
  public:
    static constexpr const char* kNoAccountText = "ID异常，即将退出！";
    static constexpr const char* kGuestText =
        "为响应防沉迷号召暂不支持游客登录，请点击用户，关联邮箱或手机登录以便防沉迷验证";

    bool isJumpPlayerIdV = false;
    engine::NodeRef playerIdObj_1;
    engine::NodeRef playerIdObj_2;

    ~Launch() override;
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // The launch component of the running program, or null.
    static Launch* Current() { return current_; }

    // The launch sequence, once. False with `error` set when the configuration cannot be
    // loaded: nothing after that step runs.
    bool Run(std::string* error = nullptr);
    bool HasRun() const { return ran_; }

    // Loads the profile, or creates and stores a new one; rebuilds the heroes' lobby numbers.
    static void InitPlayerData();

    // The sign-in gate.
    void OnClick_btnEnterGame();

  protected:
    void Awake() override;
    void Start() override;

  private:
    static void StartSplash();
    static void DeveloperFiller();
    void ShowSignInWidgets();

    bool ran_ = false;
    static inline Launch* current_ = nullptr;
};

}  // namespace lc
