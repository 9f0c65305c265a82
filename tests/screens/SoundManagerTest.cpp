#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenTestFixture.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/SoundManager.h"
#include "core/scene/SoundSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"

namespace lc {
namespace {

class SoundManagerTest : public test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        engine::PrefsStore::Instance().OpenInMemory();
        engine::PrefsStore::Instance().DeleteAll();
        engine::RandomService::Instance().Seed(7);
    }
    SoundManager& sound() { return SoundManager::Instance(); }
    std::string Stored() {
        return engine::PrefsStore::Instance().GetString("soundSettingData_KEY", "<none>");
    }
};

TEST_F(SoundManagerTest, FirstStartStoresFullVolumes) {
    sound().InitVolume();
    EXPECT_EQ(Stored(), R"({"soundVolume":1.0,"musicVolume":1.0})");
    EXPECT_EQ(sound().MusicVolume(), 1.0f);
    EXPECT_EQ(sound().SoundVolume(), 1.0f);
    EXPECT_NE(sound().GetNode()->Find("Music"), nullptr);
    EXPECT_NE(sound().GetNode()->Find("Sounds"), nullptr);
}

TEST_F(SoundManagerTest, StoredVolumesAreReadClampedAndSavedBack) {
    engine::PrefsStore::Instance().SetString("soundSettingData_KEY",
                                             R"({"soundVolume":-0.5,"musicVolume":1.5})");
    sound().InitVolume();
    EXPECT_EQ(sound().MusicVolume(), 1.0f);
    EXPECT_EQ(sound().SoundVolume(), 0.0f);

    struct Case {
        float in, stored;
    };
    for (Case c : {Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{0.3f, 0.3f}}) {
        sound().SetMusicVolume(c.in);
        sound().UpdateSoundVolume(c.in);
        EXPECT_EQ(sound().MusicVolume(), c.stored);
        EXPECT_EQ(sound().SoundVolume(), c.stored);
    }
    sound().SaveVolume();
    EXPECT_EQ(Stored(), R"({"soundVolume":0.3,"musicVolume":0.3})");
    EXPECT_TRUE(engine::PrefsStore::Instance().HasPendingChanges());  // saved, not flushed
}

TEST_F(SoundManagerTest, UnreadableStoredSettingsFallBackToFullVolume) {
    engine::PrefsStore::Instance().SetString("soundSettingData_KEY", "not json");
    sound().InitVolume();
    EXPECT_EQ(sound().MusicVolume(), 1.0f);
    EXPECT_EQ(sound().SoundVolume(), 1.0f);
}

TEST_F(SoundManagerTest, OneTrackSetLoopsWithoutRotation) {
    sound().PlayMusics(std::vector<std::string>{AudioPaths::bgm_battle, "no_such_track"});
    ASSERT_TRUE(sound().Music().Clip());
    EXPECT_EQ(sound().Music().Clip()->Name(), "bgm_battle");
    EXPECT_TRUE(sound().Music().Loop());
    EXPECT_FALSE(sound().RandomBgms().has_value());
    StepSeconds(sound().Music().Length() + 1.0);
    EXPECT_TRUE(sound().Music().IsPlaying());
    EXPECT_EQ(sound().Music().Clip()->Name(), "bgm_battle");
}

TEST_F(SoundManagerTest, RotationNeverRepeatsATrack) {
    auto lobby = sound().GetClip(AudioPaths::bgm_lobby);
    auto battle = sound().GetClip(AudioPaths::bgm_battle);
    ASSERT_TRUE(lobby && battle);
    std::vector<SoundManager::Clip> set{lobby, battle};
    sound().PlayMusics(set);
    ASSERT_TRUE(sound().RandomBgms().has_value());
    std::string last = sound().Music().Clip()->Name();
    EXPECT_FLOAT_EQ(sound().CurrentBgmTime(), static_cast<float>(sound().Music().Length()));
    for (int i = 0; i < 40; ++i) {
        sound().PlayMusicRandomItem(set);
        EXPECT_NE(sound().Music().Clip()->Name(), last);
        last = sound().Music().Clip()->Name();
    }
    // The frame loop moves on by itself when the track reaches its end.
    StepSeconds(sound().Music().Length() + 0.5);
    EXPECT_NE(sound().Music().Clip()->Name(), last);
}

TEST_F(SoundManagerTest, DirectTrackEndsARotation) {
    std::vector<std::string> set{AudioPaths::bgm_lobby, AudioPaths::bgm_battle};
    sound().PlayMusics(set);
    sound().PlayMusic(AudioPaths::bgm_battle);
    EXPECT_FALSE(sound().RandomBgms().has_value());
    StepSeconds(24.0);
    EXPECT_EQ(sound().Music().Clip()->Name(), "bgm_battle");
    sound().StopMusic();
    EXPECT_FALSE(sound().Music().IsPlaying());
    EXPECT_FALSE(sound().Music().Clip());
}

TEST_F(SoundManagerTest, FinishedOneShotsAreCleanedUpWithinFiveSeconds) {
    sound().UpdateSoundVolume(0.5f);
    sound().PlaySound(AudioPaths::btn_);
    sound().PlaySound(AudioPaths::fuHuo);
    sound().PlaySound("no_such_clip");  // plays nothing, reports nothing
    EXPECT_EQ(sound().ActiveSoundCount(), 2u);
    engine::Node* sounds = sound().SoundContainer();
    ASSERT_EQ(sounds->ChildCount(), 2u);
    EXPECT_EQ(sounds->Child(0)->Name(), "btn_");
    auto* player = sounds->Child(1)->GetComponent<SoundSource>();
    EXPECT_FLOAT_EQ(player->player.Volume(), 0.5f);
    sound().UpdateSoundVolume(0.2f);
    EXPECT_FLOAT_EQ(player->player.Volume(), 0.2f);
    StepSeconds(5.2);
    EXPECT_EQ(sound().ActiveSoundCount(), 0u);
    EXPECT_EQ(sounds->ChildCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundManagerTest, EveryEffectNameHasAClip) {
    for (const char* name : AudioPaths::All) EXPECT_TRUE(sound().GetClip(name)) << name;
}

}  // namespace
}  // namespace lc
