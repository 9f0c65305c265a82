#include "ui/battle/UIBattleSetting.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SettingsFlush.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleSetting, {})

void UIBattleSetting::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    btnCloseBg = Find<engine::Button>(root, "btnCloseBg");
    btnClose = Find<engine::Button>(root, "bg/btnClose");
    btnCloseRightTop = Find<engine::Button>(root, "bg/btnCloseRightTop");
    sliderSoundVolume = Find<engine::Slider>(root, "bg/sound/sliderSoundVolume");
    sliderMusicVolume = Find<engine::Slider>(root, "bg/music/sliderMusicVolume");
    toggleSoundVolume = Find<engine::Toggle>(root, "bg/sound/toggleSoundVolume");
    toggleMusicVolume = Find<engine::Toggle>(root, "bg/music/toggleMusicVolume");
    for (engine::Button* b : {btnCloseBg, btnClose, btnCloseRightTop})
        if (b) b->onClick.AddListener([this] { OnClick_Close(); });
    auto& sound = SoundManager::Instance();
    // Each change keeps the other widget of its row in step, without a second change.
    if (sliderSoundVolume) {
        sliderSoundVolume->onValueChanged.AddListener([this, &sound](float v) {
            sound.UpdateSoundVolume(v);
            if (toggleSoundVolume) toggleSoundVolume->SetIsOnWithoutNotify(v > kSwitchedOn);
        });
    }
    if (sliderMusicVolume) {
        sliderMusicVolume->onValueChanged.AddListener([this, &sound](float v) {
            sound.UpdateMusicVolume(v);
            if (toggleMusicVolume) toggleMusicVolume->SetIsOnWithoutNotify(v > kSwitchedOn);
        });
    }
    if (toggleSoundVolume) {
        toggleSoundVolume->onValueChanged.AddListener([this, &sound](bool on) {
            sound.UpdateSoundVolume(on ? 1.0f : 0.0f);
            if (sliderSoundVolume) sliderSoundVolume->SetValueWithoutNotify(sound.SoundVolume());
        });
    }
    if (toggleMusicVolume) {
        toggleMusicVolume->onValueChanged.AddListener([this, &sound](bool on) {
            sound.UpdateMusicVolume(on ? 1.0f : 0.0f);
            if (sliderMusicVolume) sliderMusicVolume->SetValueWithoutNotify(sound.MusicVolume());
        });
    }
}

void UIBattleSetting::OnShow(const UIArgs&) {
    InitFind();
    ShowVolumes();
}

void UIBattleSetting::ShowVolumes() {
    const auto& sound = SoundManager::Instance();
    if (sliderSoundVolume) sliderSoundVolume->SetValueWithoutNotify(sound.SoundVolume());
    if (sliderMusicVolume) sliderMusicVolume->SetValueWithoutNotify(sound.MusicVolume());
    if (toggleSoundVolume) toggleSoundVolume->SetIsOnWithoutNotify(sound.SoundVolume() > kSwitchedOn);
    if (toggleMusicVolume) toggleMusicVolume->SetIsOnWithoutNotify(sound.MusicVolume() > kSwitchedOn);
}

void UIBattleSetting::OnClick_Close() {
    SoundManager::Instance().SaveVolume();
    SettingsFlush::Now("volumes");
    AssetManager::Instance().Close<UIBattleSetting>();
}

}  // namespace lc
