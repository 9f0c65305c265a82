#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/OneShotPlayer.h"
#include "engine/platform/GameTime.h"
#include "engine/res/AudioClip.h"
#include "engine/res/AudioClipCache.h"

namespace lc::engine {
namespace {

// A 16-bit mono PCM WAV of `seconds` of silence.
void WriteWav(const std::filesystem::path& file, double seconds, int rate = 22050) {
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string zeros(dataBytes, '\0');
    out.write(zeros.data(), zeros.size());
}

class AudioPlayersTest : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lc_audio_test_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::create_directories(dir / "audio");
        WriteWav(dir / "audio/bgm_test.wav", 2.0);
        WriteWav(dir / "audio/btn_.wav", 0.25);
        AudioClipCache::Instance().SetRoot(dir);
        GameTime::Reset();
    }
    void TearDown() override {
        AudioSystem::Instance().Shutdown();
        AudioClipCache::Instance().SetRoot({});
        std::filesystem::remove_all(dir);
    }
    static void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) GameTime::Advance(0.05);
    }
};

TEST_F(AudioPlayersTest, ClipsLoadOnceWithTheirLength) {
    auto clip = AudioClipCache::Instance().Get("bgm_test");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 2.0, 0.01);
    EXPECT_EQ(clip->Name(), "bgm_test");
    EXPECT_EQ(AudioClipCache::Instance().Get("bgm_test"), clip);
    EXPECT_EQ(AudioClipCache::Instance().Get("missing"), nullptr);
    EXPECT_EQ(AudioClipCache::Instance().Get(""), nullptr);
}

// A song is timed from its header: its samples are not decoded beside the stream that plays it.
TEST_F(AudioPlayersTest, AnOpenMixerTimesClipsWithoutDecodingThem) {
    AudioSystem::Instance().Backend();
    if (AudioSystem::Instance().IsSilent()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    AudioClip music("bgm_test", dir / "audio/bgm_test.wav");
    EXPECT_NEAR(music.Length(), 2.0, 0.01);
    EXPECT_FALSE(music.HasDecodedSamples());
    AudioClip effect("btn_", dir / "audio/btn_.wav");
    EXPECT_NEAR(effect.Length(), 0.25, 0.01);
    ASSERT_NE(effect.Chunk(), nullptr);  // decoded on first play
    EXPECT_TRUE(effect.HasDecodedSamples());
}

TEST_F(AudioPlayersTest, SilentMusicKeepsTimeAndLoops) {
    AudioSystem::Instance().UseNullBackend();
    MusicPlayer music;
    music.SetClip(AudioClipCache::Instance().Get("bgm_test"));
    music.SetLoop(true);
    music.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    music.Play();
    Advance(1.5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Position(), 1.5, 1e-6);
    EXPECT_NEAR(music.Length(), 2.0, 0.01);
    Advance(1.0);
    EXPECT_NEAR(music.Position(), 0.5, 0.01);  // looped round
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Position(), 0);
}

TEST_F(AudioPlayersTest, SilentOneShotEndsAfterItsLength) {
    AudioSystem::Instance().UseNullBackend();
    OneShotPlayer shot;
    shot.Play(AudioClipCache::Instance().Get("btn_"), 0.5f);
    EXPECT_TRUE(shot.IsPlaying());
    Advance(0.3);
    EXPECT_FALSE(shot.IsPlaying());
    OneShotPlayer none;
    none.Play(nullptr, 1);
    EXPECT_FALSE(none.IsPlaying());
}

TEST_F(AudioPlayersTest, DeviceOrNotThePlayersWork) {
    // With SDL_AUDIODRIVER=dummy the mixer opens; without a device the null backend steps in.
    AudioBackend& backend = AudioSystem::Instance().Backend();
    SCOPED_TRACE(backend.Name());
    OneShotPlayer shot;
    shot.Play(AudioClipCache::Instance().Get("btn_"), 1);
    EXPECT_TRUE(shot.IsPlaying());
    shot.SetVolume(0.2f);
    shot.Stop();
    EXPECT_FALSE(shot.IsPlaying());
    MusicPlayer music;
    music.SetClip(AudioClipCache::Instance().Get("bgm_test"));
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace lc::engine
