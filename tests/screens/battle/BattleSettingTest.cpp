// The battle settings screen: volumes shown, changed by slider or switch, saved on close.
#include "../ScreenTestFixture.h"
#include "core/scene/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/battle/UIBattleSetting.h"

namespace lc::test {
namespace {

class BattleSettingTest : public ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        engine::AtlasSpriteCatalog::Install();
        engine::PrefsStore::Instance().OpenInMemory();
        engine::PrefsStore::Instance().DeleteAll();
    }
    void TearDown() override {
        engine::PrefsStore::Instance().Close();
        ScreenTestFixture::TearDown();
    }
    SoundManager& sound() { return SoundManager::Instance(); }
    UIBattleSetting* Show(float soundVol, float musicVol) {
        sound().UpdateSoundVolume(soundVol);
        sound().UpdateMusicVolume(musicVol);
        UIBattleSetting* s = ui().Open<UIBattleSetting>();
        StepSeconds(0.4);
        return s;
    }
};

TEST_F(BattleSettingTest, ShowsTheVolumesWithSwitchesOnAboveATenth) {
    struct Case {
        float soundVol, musicVol;
        bool soundOn, musicOn;
    };
    for (const Case& c :
         {Case{1.0f, 0.5f, true, true}, Case{0.1f, 0.11f, false, true}, Case{0.0f, 0.05f, false, false}}) {
        UIBattleSetting* s = Show(c.soundVol, c.musicVol);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->sliderSoundVolume->Value(), c.soundVol);
        EXPECT_FLOAT_EQ(s->sliderMusicVolume->Value(), c.musicVol);
        EXPECT_EQ(s->toggleSoundVolume->IsOn(), c.soundOn);
        EXPECT_EQ(s->toggleMusicVolume->IsOn(), c.musicOn);
        // The switch is drawn in its state (the on picture or the off picture) and says it.
        for (const auto& [toggle, on] :
             {std::pair{s->toggleSoundVolume, c.soundOn}, std::pair{s->toggleMusicVolume, c.musicOn}}) {
            engine::Node* n = toggle->GetNode();
            EXPECT_EQ(n->Find<engine::Image>("on")->Enabled(), on) << n->Name() << " " << c.soundVol;
            EXPECT_EQ(n->GetComponent<engine::Image>()->Enabled(), !on) << n->Name() << " " << c.soundVol;
            EXPECT_EQ(n->Find<engine::Text>("state")->text, on ? "开" : "关")
                << n->Name() << " " << c.soundVol;
        }
        ui().Close<UIBattleSetting>();
        StepSeconds(0.3);
    }
}

// A full slider's handle stays clear of its switch, and the switch's word is not drawn over
// the switch's knob (it sits below, as in the lobby's settings).
TEST_F(BattleSettingTest, HandlesAndSwitchWordsStayClearOfTheSwitches) {
    ASSERT_NE(Show(1.0f, 1.0f), nullptr);
    for (const std::string row : {"UIBattleSetting/bg/sound/", "UIBattleSetting/bg/music/"}) {
        const std::string kind = row.find("sound") != std::string::npos ? "Sound" : "Music";
        const engine::Rect handle = At(row + "slider" + kind + "Volume/handle")->Rect().WorldRect();
        const engine::Rect toggle = At(row + "toggle" + kind + "Volume")->Rect().WorldRect();
        const engine::Rect word = At(row + "toggle" + kind + "Volume/state")->Rect().WorldRect();
        EXPECT_LE(handle.Max().x, toggle.x) << row;
        EXPECT_LE(word.Max().y, toggle.y + 1) << row << "the word is drawn on the switch";
        EXPECT_LE(toggle.Max().x, At("UIBattleSetting/bg")->Rect().WorldRect().Max().x) << row;
    }
}

TEST_F(BattleSettingTest, SlidersAndSwitchesSetTheVolumesAndEveryCloseButtonSavesThem) {
    for (const std::string close : {"bg/btnClose", "bg/btnCloseRightTop", "btnCloseBg"}) {
        SCOPED_TRACE(close);
        engine::PrefsStore::Instance().DeleteAll();
        UIBattleSetting* s = Show(1.0f, 1.0f);
        s->sliderMusicVolume->SetValue(0.4f);
        EXPECT_FLOAT_EQ(sound().MusicVolume(), 0.4f);
        s->toggleSoundVolume->SetIsOn(false);
        EXPECT_FLOAT_EQ(sound().SoundVolume(), 0.0f);
        EXPECT_FLOAT_EQ(s->sliderSoundVolume->Value(), 0.0f);
        EXPECT_EQ(engine::PrefsStore::Instance().GetString(SoundManager::soundSettingData_KEY, "<none>"),
                  "<none>");
        if (close == "btnCloseBg") {  // a press on the dimmed screen beside the panel
            input.PointerDown({20.0f, 20.0f});
            input.PointerUp({20.0f, 20.0f});
        } else {
            Click("UIBattleSetting/" + close);
        }
        StepSeconds(0.3);
        const std::string saved =
            engine::PrefsStore::Instance().GetString(SoundManager::soundSettingData_KEY, "");
        EXPECT_NE(saved.find("0.4"), std::string::npos) << saved;
        EXPECT_FALSE(At("UIBattleSetting")->ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace lc::test
