#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/scene/ButtonSoundType.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace lc {

// The game's button: ignores every click while GameSettings.AllowPlayerClick is off; otherwise
// pops (scale x1.1 and back in 0.2 s, real time), plays its click sound and clicks.
class UIButton : public engine::Button {
  public:
    ButtonSoundType m_ClickSoundType = ButtonSoundType::GameSettingDefault;
    std::string m_ClickSound;
    bool m_Scaler = true;

    UIButton() = default;
    UIButton(const UIButton& other);
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnPointerClick(engine::PointerEvent& e) override;
    // The click as the player makes it (scripts and tests without a pointer).
    void Press();
    // What a template may set on a UIButton (the engine button's properties and the sound ones).
    static std::map<std::string, engine::TemplateRegistry::Reader> TemplateProperties();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void PlayClickSound() const;
    engine::Vec2 startScale_{1, 1};
    engine::Vec2 targetScale_{1.1f, 1.1f};
    std::shared_ptr<engine::Sequence> pop_;
};

}  // namespace lc
