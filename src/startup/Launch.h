#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc {

// The program's entry, on the first scene: brings the subsystems up in order (configuration,
// splash advert, sound, profile), then opens the sign-in background or the lobby. It sits above
// the game's subsystems: nothing below the start-up folder includes it.
class Launch : public engine::Component {
  public:
    bool isJumpPlayerIdV = false;
    engine::NodeRef playerIdObj_1;
    engine::NodeRef playerIdObj_2;

    ~Launch() override;
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // The launch component of the running program, or null.
    static Launch* Current() { return current_; }

    // The launch sequence, once. False with `error` set when the configuration cannot be
    // loaded: nothing after that step runs.
    [[nodiscard]] bool Run(std::string* error = nullptr);
    bool HasRun() const { return ran_; }

    // Loads the profile, or creates and stores a new one; rebuilds the heroes' lobby numbers.
    static void InitPlayerData();

    // The sign-in gate (SignInGate), as the sign-in background's button runs it.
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
