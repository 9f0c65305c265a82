#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/ComponentSingleton.h"
#include "core/scene/SoundSettingData.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/res/AudioClip.h"
#include "engine/scene/NodeRef.h"

namespace lc {

class SoundSource;

// One music track at a time (looping, or a random rotation through a set) and any number of
// one-shot effects; clips by name from the settings' sound folder, cached. Keeps the two
// volumes in the preference store under "soundSettingData_KEY".
class SoundManager : public ComponentSingleton<SoundManager> {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr const char* soundSettingData_KEY = "soundSettingData_KEY";
    static constexpr float kCleanupInterval = 5.0f;

    void InitVolume();
    void SaveVolume();
    float MusicVolume() const { return _musicVol; }
    void SetMusicVolume(float v);
    float SoundVolume() const { return _soundVol; }
    void SetSoundVolume(float v);
    void UpdateSoundVolume(float soundVolume);
    void UpdateMusicVolume(float musicVolume);

    void PlayMusic(const std::string& musicName);
    void PlayMusic(const Clip& clip);
    void PlayMusics(const std::vector<Clip>& clips);
    void PlayMusics(const std::vector<std::string>& names);
    void PlayMusicRandomItem(const std::vector<Clip>& clips);
    void StopMusic();
    void PlaySound(const std::string& soundName);
    void PlaySound(const Clip& clip);

    // Null when no such clip exists.
    Clip GetClip(const std::string& name);
    const engine::MusicPlayer& Music() const { return _currMusic; }
    size_t ActiveSoundCount() const { return _activeSound.size(); }
    engine::Node* SoundContainer() const { return _soundContainer.Get(); }
    const std::optional<std::vector<Clip>>& RandomBgms() const { return randomBgms; }
    float CurrentBgmTime() const { return currentBgmTime; }

    SoundSettingData soundSettingData;

  protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void PlayLooping(const Clip& clip);
    void CleanUp();

    engine::MusicPlayer _currMusic;
    engine::NodeRef _soundContainer;
    std::map<std::string, Clip> _loadedClip;
    std::vector<engine::NodeRef> _activeSound;
    float _musicVol = 1.0f;
    float _soundVol = 1.0f;
    float _lastCheckTime = kCleanupInterval;
    std::optional<std::vector<Clip>> randomBgms;
    float currentBgmTime = 0.0f;
};

}  // namespace lc
