#include "core/scene/SoundManager.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "core/scene/SoundSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AudioClipCache.h"
#include "engine/scene/Node.h"

namespace lc {

void SoundManager::Awake() {
    GetNode()->CreateChild("Music");
    _soundContainer = GetNode()->CreateChild("Sounds")->Ref();
}

void SoundManager::OnDestroy() {
    _currMusic.Stop();
}

void SoundManager::InitVolume() {
    auto& prefs = engine::PrefsStore::Instance();
    const std::string text = prefs.GetString(soundSettingData_KEY, "");
    if (text.empty()) {
        soundSettingData = SoundSettingData{};
        _soundVol = _musicVol = 1.0f;
        SaveVolume();
    } else if (auto parsed = SoundSettingData::FromJson(text)) {
        soundSettingData = *parsed;
    } else {
        LC_LOG_WARNING(Audio, "unreadable sound settings, using full volume: " + text);
        soundSettingData = SoundSettingData{};
    }
    SetMusicVolume(soundSettingData.musicVolume);
    _soundVol = std::clamp(soundSettingData.soundVolume, 0.0f, 1.0f);
}

void SoundManager::SaveVolume() {
    soundSettingData.soundVolume = _soundVol;
    soundSettingData.musicVolume = _musicVol;
    engine::PrefsStore::Instance().SetString(soundSettingData_KEY, soundSettingData.ToJson());
}

void SoundManager::SetMusicVolume(float v) {
    _musicVol = std::clamp(v, 0.0f, 1.0f);
    _currMusic.SetVolume(_musicVol);
}

void SoundManager::SetSoundVolume(float v) {
    _soundVol = std::clamp(v, 0.0f, 1.0f);
}

void SoundManager::UpdateMusicVolume(float musicVolume) {
    SetMusicVolume(musicVolume);
    _currMusic.SetVolume(musicVolume);
}

void SoundManager::UpdateSoundVolume(float soundVolume) {
    _soundVol = std::clamp(soundVolume, 0.0f, 1.0f);
    for (auto& ref : _activeSound) {
        if (engine::Node* n = ref.Get())
            if (auto* s = n->GetComponent<SoundSource>()) s->player.SetVolume(_soundVol);
    }
}

SoundManager::Clip SoundManager::GetClip(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = _loadedClip.find(name); it != _loadedClip.end()) return it->second;
    Clip clip = engine::AudioClipCache::Instance().Load(GameSettings::Instance().AudioFilePath + "/" + name);
    if (clip) _loadedClip[name] = clip;
    return clip;
}

void SoundManager::PlayMusic(const std::string& musicName) {
    PlayMusic(GetClip(musicName));
}

// A track asked for directly ends any rotation, so the rotation cannot later replace it.
void SoundManager::PlayMusic(const Clip& clip) {
    if (!clip) return;
    randomBgms.reset();
    currentBgmTime = 0.0f;
    PlayLooping(clip);
}

void SoundManager::PlayLooping(const Clip& clip) {
    _currMusic.Stop();
    _currMusic.SetClip(clip);
    _currMusic.SetLoop(true);
    _currMusic.SetVolume(_musicVol);
    _currMusic.Play();
}

void SoundManager::PlayMusics(const std::vector<Clip>& clips) {
    std::vector<Clip> present;
    for (const auto& c : clips)
        if (c) present.push_back(c);
    if (present.empty()) return;
    if (present.size() == 1) {
        PlayMusic(present.front());
        return;
    }
    PlayMusicRandomItem(present);
}

void SoundManager::PlayMusics(const std::vector<std::string>& names) {
    std::vector<Clip> clips;
    for (const auto& n : names) clips.push_back(GetClip(n));
    PlayMusics(clips);
}

void SoundManager::PlayMusicRandomItem(const std::vector<Clip>& clips) {
    if (clips.empty()) return;
    auto& random = engine::RandomService::Instance();
    const Clip& current = _currMusic.Clip();
    const bool canDiffer =
        std::any_of(clips.begin(), clips.end(), [&](const Clip& c) { return c != current; });
    Clip pick = clips[random.Range(0, static_cast<int>(clips.size()))];
    while (clips.size() >= 2 && canDiffer && pick == current)
        pick = clips[random.Range(0, static_cast<int>(clips.size()))];
    if (!pick) return;
    LC_LOG_INFO(Audio, "background music picked: " + pick->Name());
    randomBgms = clips;
    PlayLooping(pick);
    currentBgmTime = static_cast<float>(pick->Length());
}

void SoundManager::StopMusic() {
    _currMusic.Stop();
    _currMusic.SetClip(nullptr);
}

void SoundManager::PlaySound(const std::string& soundName) {
    PlaySound(GetClip(soundName));
}

void SoundManager::PlaySound(const Clip& clip) {
    engine::Node* container = _soundContainer.Get();
    if (!clip || !container) return;
    engine::Node* node = container->CreateChild(clip->Name());
    auto* source = node->AddComponent<SoundSource>();
    _activeSound.push_back(node->Ref());
    source->player.Play(clip, _soundVol);
}

void SoundManager::Update(float dt) {
    if (currentBgmTime > 0 && randomBgms && std::abs(_currMusic.Position() - currentBgmTime) <= 0.1) {
        currentBgmTime = 0.0f;
        PlayMusicRandomItem(*randomBgms);
    }
    _lastCheckTime -= dt;
    if (_lastCheckTime <= 0) {
        _lastCheckTime = kCleanupInterval;
        CleanUp();
    }
}

void SoundManager::CleanUp() {
    std::erase_if(_activeSound, [](const engine::NodeRef& ref) {
        engine::Node* n = ref.Get();
        auto* source = n ? n->GetComponent<SoundSource>() : nullptr;
        if (!source) return true;
        if (source->player.IsPlaying()) return false;
        n->Destroy();
        return true;
    });
}

}  // namespace lc
