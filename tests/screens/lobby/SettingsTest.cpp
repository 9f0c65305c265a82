/*
 * Drives the settings screen opened from the lobby with clicks, pointer presses and direct writes
 * to its widgets, and compares what it shows with SoundManager, LocalizationManager,
 * TextSizeSetting and the stored preferences. The fixture starts the game straight into the lobby,
 * and each test opens the screen itself, so volumes or a profile can be prepared before the screen
 * reads them. Volumes act at once but are stored when the screen closes, while language and text
 * size are stored on the click. Those singletons outlive a test, so language and text size are put
 * back in teardown.
 */
#include <gtest/gtest.h>

#include "../../profile/RichProfile.h"
#include "LobbyTestSupport.h"
#include "core/LocalizationManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TextSizeSetting.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/UIMainSetting.h"
#include "ui/widgets/UIToggle.h"

namespace lc::test {
namespace {

constexpr const char* kMusicToggle = "UIMainSetting/bg/toggleMusicVolume";
constexpr const char* kSoundToggle = "UIMainSetting/bg/toggleSoundVolume";
constexpr const char* kMusicSlider = "UIMainSetting/bg/sliderMusicVolume";
constexpr const char* kSoundSlider = "UIMainSetting/bg/sliderSoundVolume";

// The lobby of a new player with its settings screen opened from the settings button.
class SettingsTest : public LobbyFixture {
  protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without its lobby.
    void SetUp() override {
        LobbyFixture::SetUp();
        StartGame(true);
        ASSERT_NE(ui().GetUI("UIMain"), nullptr);
    }
    // The reset sits here and not at the end of the tests because gtest calls TearDown even when a
    // fatal assertion left the body early. Otherwise English or large text could carry over into a
    // later test that compares Chinese texts or plain font sizes.
    void TearDown() override {
        LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
        TextSizeSetting::Set(TextSize::Standard);
        LobbyFixture::TearDown();
    }
    // The ASSERTs end this helper only, not the test that called it; the failure is recorded and
    // the caller goes on.
    void OpenSettings() {
        ASSERT_TRUE(Click("UIMain/center/btnOpenSetting"));
        Seconds(0.4);
        ASSERT_TRUE(Shown("UIMainSetting/bg"));
    }
    // Null when the path finds no node, so a test can assert on the pointer before using it.
    template <class T>
    T* WidgetAt(const std::string& path) {
        engine::Node* n = At(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    std::string SwitchText(const std::string& toggle) { return TextAt(toggle + "/label"); }
    // The result of WidgetAt is used unchecked here and in SliderValue, so the path must name an
    // existing node that carries the component.
    bool SwitchOn(const std::string& toggle) { return WidgetAt<UIToggle>(toggle)->IsOn(); }
    float SliderValue(const std::string& slider) { return WidgetAt<engine::Slider>(slider)->Value(); }
    // The raw JSON text, so that two reads can be compared for any write in between;
    // SoundSettingData::FromJson turns it into volumes.
    std::string StoredSound() {
        return engine::PrefsStore::Instance().GetString(SoundManager::soundSettingData_KEY);
    }
};

TEST_F(SettingsTest, ShowsTheVolumesWithSwitchesOnAboveOneTenth) {
    struct Case {
        float music, sound;
        bool musicOn, soundOn;
    };
    // The limit itself counts as off: 0.1 gives an off switch and 0.11 an on one. Music and sound
    // differ in every case, so a screen that mixed up the two would fail.
    for (const Case c :
         {Case{1.0f, 0.05f, true, false}, Case{0.1f, 0.11f, false, true}, Case{0.0f, 0.5f, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.music << " / " << c.sound);
        // Set before the screen opens, since this test is about what it reads on opening.
        SoundManager::Instance().SetMusicVolume(c.music);
        SoundManager::Instance().SetSoundVolume(c.sound);
        OpenSettings();
        EXPECT_FLOAT_EQ(SliderValue(kMusicSlider), c.music);
        EXPECT_FLOAT_EQ(SliderValue(kSoundSlider), c.sound);
        EXPECT_EQ(SwitchOn(kMusicToggle), c.musicOn);
        EXPECT_EQ(SwitchOn(kSoundToggle), c.soundOn);
        EXPECT_EQ(SwitchText(kMusicToggle), c.musicOn ? "开" : "关");
        EXPECT_EQ(SwitchText(kSoundToggle), c.soundOn ? "开" : "关");
        EXPECT_EQ(TextAt("UIMainSetting/bg/textGameVersion"),
                  std::string("版本") + engine::Application::Version());
        // Each round closes the screen, so the next one has to open it again and read the new
        // volumes.
        ASSERT_TRUE(Click("UIMainSetting/bg/btnCloseRightTop"));
        Seconds(0.4);
        EXPECT_FALSE(Shown("UIMainSetting/bg"));
    }
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The track is thin; a press a finger's height around it still sets the volume.
TEST_F(SettingsTest, APressBesideASliderTrackSetsItsVolume) {
    OpenSettings();
    const engine::Rect track = At(kSoundSlider)->Rect().WorldRect();
    // A quarter along the track and 36 units off its middle line: a track at x 100 that is 400
    // wide is pressed at x 200.
    const engine::Vec2 beside{track.x + 0.25f * track.w, track.y + 0.5f * track.h + 36.0f};
    input.PointerDown(beside);
    input.PointerUp(beside);
    Step(1);
    EXPECT_NEAR(SliderValue(kSoundSlider), 0.25f, 0.1f);
    // Compared with the slider and not with 0.25, because the press may land anywhere within the
    // tolerance above, but the manager must hold what the slider shows.
    EXPECT_NEAR(SoundManager::Instance().SoundVolume(), SliderValue(kSoundSlider), 1e-6f);
}

TEST_F(SettingsTest, SlidersAndSwitchesSetTheVolumesAtOnceAndClosingSavesThem) {
    OpenSettings();
    // SetValue changes the slider without a pointer, and the manager must still follow.
    WidgetAt<engine::Slider>(kSoundSlider)->SetValue(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 0.3f);
    WidgetAt<engine::Slider>(kMusicSlider)->SetValue(0.05f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicVolume(), 0.05f);
    // The music source itself must change too, not only the number the manager keeps.
    EXPECT_FLOAT_EQ(SoundManager::Instance().Music().Volume(), 0.05f);
    EXPECT_EQ(SwitchText(kMusicToggle), "关");  // the switch follows its slider
    // Taken after the slider changes, so the comparison further down covers the two switch clicks.
    const std::string before = StoredSound();

    // At 0.05 the music counts as off, so the click turns it on, and to full volume, not back to
    // an earlier value. The sound stands at 0.3, counts as on, and drops to 0 on its click.
    ASSERT_TRUE(Click(kMusicToggle));
    Step(1);
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SliderValue(kMusicSlider), 1.0f);
    EXPECT_EQ(SwitchText(kMusicToggle), "开");
    ASSERT_TRUE(Click(kSoundToggle));
    Step(1);
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 0.0f);
    EXPECT_EQ(SwitchText(kSoundToggle), "关");
    EXPECT_EQ(StoredSound(), before) << "stored before the screen closed";

    // The dim background beside the panel closes too.
    input.PointerDown({20, 20});
    input.PointerUp({20, 20});
    Seconds(0.4);
    EXPECT_FALSE(Shown("UIMainSetting/bg"));
    // Both values come from the switch clicks, which shows that closing stores the latest volumes
    // and not those set by the sliders.
    auto stored = SoundSettingData::FromJson(StoredSound());
    ASSERT_TRUE(stored.has_value()) << StoredSound();
    EXPECT_FLOAT_EQ(stored->musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(stored->soundVolume, 0.0f);
}

TEST_F(SettingsTest, ClearDataAsksInRedAndKeepsEverythingOnNo) {
    FillRichProfile(7);
    PlayerData::Save(true);
    // The whole profile as texts, so that one comparison after the "no" covers all of it.
    const auto rich = ProfileTexts();
    OpenSettings();
    ASSERT_TRUE(Click("UIMainSetting/bg/btnClearData"));
    Seconds(0.4);
    EXPECT_EQ(TextAt("UIPromptBool/bg/textInfo"), "<color=red>您的所有记录将被清除！\n 确认清除吗？</color>");
    ASSERT_TRUE(Click("UIPromptBool/bg/btnCancel"));
    Seconds(0.4);
    EXPECT_FALSE(Shown("UIPromptBool/bg"));
    EXPECT_EQ(ProfileTexts(), rich);
    EXPECT_TRUE(engine::PrefsStore::Instance().HasKey("save_coin"));
}

TEST_F(SettingsTest, ClearDataOnYesStartsANewPlayerWithDefaultSoundAndReopensTheLobby) {
    // Taken before the profile is filled, while the player is still new; the cleared profile must
    // equal this one.
    const auto newPlayer = ProfileTexts();
    FillRichProfile(7);
    PlayerData::Save(true);
    // Both volumes are moved off the default 1.0 and saved, otherwise the reset could not be seen.
    SoundManager::Instance().SetSoundVolume(0.05f);
    SoundManager::Instance().SetMusicVolume(0.2f);
    SoundManager::Instance().SaveVolume();
    // A key that does not belong to the profile shows that the whole store is cleared, not just
    // the profile's own keys.
    engine::PrefsStore::Instance().SetString("unrelated_key", "x");
    PlayerData::coin.Add(1, true);
    Seconds(0.5);
    // The bar must show the old player's coins first; only then does the 200 at the end prove that
    // the lobby was refreshed.
    EXPECT_EQ(TextAt("UIMain/top/bar/Coin/textCoin"), "1008");

    OpenSettings();
    ASSERT_TRUE(Click("UIMainSetting/bg/btnClearData"));
    Seconds(0.4);
    ASSERT_TRUE(Click("UIPromptBool/bg/btnConfirm"));
    Seconds(0.5);

    EXPECT_EQ(ProfileTexts(), newPlayer);
    EXPECT_TRUE(PlayerData::isNewPlayer);
    EXPECT_FALSE(engine::PrefsStore::Instance().HasKey("unrelated_key"));
    EXPECT_FALSE(engine::PrefsStore::Instance().HasPendingChanges()) << "the new player is on disk";
    EXPECT_FLOAT_EQ(SoundManager::Instance().SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::Instance().MusicVolume(), 1.0f);
    EXPECT_FALSE(Shown("UIPromptBool/bg"));
    EXPECT_FALSE(Shown("UIMainSetting/bg"));
    EXPECT_TRUE(Shown("UIMain"));
    EXPECT_EQ(TextAt("UIMain/top/bar/Coin/textCoin"), "200");
    EXPECT_NE(VisibleTexts("UIPromptConfirm").find("清理记录成功！"), std::string::npos)
        << VisibleTexts("UIPromptConfirm");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SettingsTest, LanguageChoiceIsStoredAndAppliedToTheOpenScreensAtOnce) {
    OpenSettings();
    EXPECT_TRUE(WidgetAt<engine::Toggle>("UIMainSetting/bg/languageOptions/toggleChinese")->IsOn());
    ASSERT_TRUE(Click("UIMainSetting/bg/languageOptions/toggleEnglish"));
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage(), LocalizationLanguage::English);
    // The fallback -1 is neither of the stored values, 0 for Chinese and 1 for English, so a
    // missing key fails the check.
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt(LocalizationManager::kPrefsKey, -1), 1);
    EXPECT_EQ(TextAt("UIMainSetting/bg/title"), "Settings");
    EXPECT_EQ(TextAt("UIMainSetting/bg/textGameVersion"),
              std::string("Version ") + engine::Application::Version());
    EXPECT_EQ(SwitchText(kMusicToggle), "On");
    // The lobby behind it too, the map's name included.
    EXPECT_EQ(TextAt("UIMain/center/btnStartGame/label"), "Start");
    EXPECT_EQ(TextAt("UIMain/center/mapNameBg/uiMapName"), "Dark Forest");
    EXPECT_FALSE(WidgetAt<engine::Toggle>("UIMainSetting/bg/languageOptions/toggleChinese")->IsOn());

    ASSERT_TRUE(Click("UIMainSetting/bg/languageOptions/toggleChinese"));
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt(LocalizationManager::kPrefsKey, -1), 0);
    EXPECT_EQ(TextAt("UIMainSetting/bg/title"), "设置");
    EXPECT_EQ(TextAt("UIMain/center/btnStartGame/label"), "开始冒险");
    EXPECT_EQ(TextAt("UIMain/center/mapNameBg/uiMapName"), "幽暗森林");
}

// A game the system closes (or kills) right after a settings change must start with it: each
// change is written through when the screen shows it, not held in memory until a later save.
TEST_F(SettingsTest, EveryChangeIsOnDiskOnceTheScreenShowsIt) {
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    OpenSettings();
    // The order makes every click a real change: from Chinese and standard size to English, to
    // large, then back to Chinese and to standard.
    for (const char* choice : {"UIMainSetting/bg/languageOptions/toggleEnglish",
                               "UIMainSetting/bg/textSizeOptions/toggleTextLarge",
                               "UIMainSetting/bg/languageOptions/toggleChinese",
                               "UIMainSetting/bg/textSizeOptions/toggleTextStandard"}) {
        ASSERT_TRUE(Click(choice));
        Step(1);
        EXPECT_FALSE(store.HasPendingChanges()) << choice;
    }
    // Closed by its corner button, then by the dim background beside the panel.
    for (bool corner : {true, false}) {
        // The first round uses the screen opened at the top; the second has to open it again.
        if (!corner) OpenSettings();
        // Gives closing a new volume to store; with nothing changed, the check for pending changes
        // would prove nothing about the sound.
        ASSERT_TRUE(Click(kMusicToggle));
        Step(1);
        if (corner) {
            ASSERT_TRUE(Click("UIMainSetting/bg/btnCloseRightTop"));
        } else {
            input.PointerDown({20, 20});
            input.PointerUp({20, 20});
        }
        Seconds(0.4);
        ASSERT_FALSE(Shown("UIMainSetting/bg"));
        EXPECT_FALSE(store.HasPendingChanges()) << corner;
        auto stored = SoundSettingData::FromJson(StoredSound());
        ASSERT_TRUE(stored.has_value()) << StoredSound();
        EXPECT_FLOAT_EQ(stored->musicVolume, SoundManager::Instance().MusicVolume()) << corner;
    }
}

// The factor is 1.15, rounded to a whole size: a font size of 40 is laid out at 46. The text's own
// fontSize keeps the standard value and only the layout grows, so switching back restores the
// exact size.
TEST_F(SettingsTest, LargeTextScalesEveryTextByOneFifteenthAndIsStored) {
    OpenSettings();
    auto* title = WidgetAt<engine::Text>("UIMainSetting/bg/title");
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(title->Layout().runs.empty());
    EXPECT_EQ(title->Layout().runs.front().size, title->fontSize);
    ASSERT_TRUE(Click("UIMainSetting/bg/textSizeOptions/toggleTextLarge"));
    EXPECT_EQ(TextSizeSetting::Current(), TextSize::Large);
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt(TextSizeSetting::kPrefsKey, -1), 1);
    Step(1);
    EXPECT_EQ(title->Layout().runs.front().size, std::lround(title->fontSize * 1.15));
    // A text of the lobby behind the panel, to show that the setting reaches beyond the screen it
    // is chosen on.
    auto* coins = WidgetAt<engine::Text>("UIMain/top/bar/Coin/textCoin");
    EXPECT_EQ(coins->Layout().runs.front().size, std::lround(coins->fontSize * 1.15));

    ASSERT_TRUE(Click("UIMainSetting/bg/textSizeOptions/toggleTextStandard"));
    EXPECT_EQ(engine::PrefsStore::Instance().GetInt(TextSizeSetting::kPrefsKey, -1), 0);
    EXPECT_EQ(title->Layout().runs.front().size, title->fontSize);
}

}  // namespace
}  // namespace lc::test

namespace lc::test {
namespace {

TEST_F(SettingsTest, CreditsButtonListsThePictureSets) {
    OpenSettings();
    EXPECT_EQ(TextAt("UIMainSetting/bg/btnCredits/label"), "致谢");
    ASSERT_TRUE(Click("UIMainSetting/bg/btnCredits"));
    Frames(3);
    const std::string shown = VisibleTexts("UIPromptConfirm");
    // Only names and licences are looked for, so the wording around them may change freely.
    for (const char* must : {"Twemoji", "CC-BY 4.0", "Game Icons", "CC BY 3.0"})
        EXPECT_NE(shown.find(must), std::string::npos) << must << " not in: " << shown;
}

}  // namespace
}  // namespace lc::test
