#include "battle/combat/actors/FightServices.h"

#include <memory>
#include <vector>

#include "engine/audio/OneShotPlayer.h"
#include "engine/platform/Log.h"
#include "engine/res/AudioClipCache.h"

namespace lc {

namespace {

// Without the sound manager, effects still play straight through the engine at full volume.
void PlayThroughEngine(const std::string& name) {
    static std::vector<std::unique_ptr<engine::OneShotPlayer>> players;
    auto clip = engine::AudioClipCache::Instance().Get(name);
    if (!clip) return;
    for (auto& p : players) {
        if (!p->IsPlaying()) {
            p->Play(clip, 1.0f);
            return;
        }
    }
    if (players.size() >= 16) return;
    players.push_back(std::make_unique<engine::OneShotPlayer>());
    players.back()->Play(clip, 1.0f);
}

}  // namespace

void FightServices::PlaySound(const std::string& name) {
    if (playSound) {
        playSound(name);
    } else {
        PlayThroughEngine(name);
    }
}

void FightServices::OpenPrompt(const std::string& text) {
    if (openPrompt) {
        openPrompt(text);
    } else {
        engine::Log::Warning("no prompt screen: " + text);
    }
}

void FightServices::OpenPromptAD(const std::string& text, BoolAction onAnswer) {
    if (openPromptAD) {
        openPromptAD(text, std::move(onAnswer));
    } else {
        engine::Log::Warning("no advert prompt screen: " + text);
    }
}

void FightServices::OpenPromptConfirm(const std::string& text, Action onConfirm) {
    if (openPromptConfirm) {
        openPromptConfirm(text, std::move(onConfirm));
    } else {
        engine::Log::Warning("no confirmation prompt screen: " + text);
    }
}

void FightServices::RewardLoadAndPlay(const std::string& rewardName, int count, const std::string& extra,
                                      AdCallbacks callbacks) {
    if (rewardLoadAndPlay) {
        rewardLoadAndPlay(rewardName, count, extra, std::move(callbacks));
    } else if (callbacks.onLoadFail) {
        callbacks.onLoadFail("no ad service");
    }
}

void FightServices::Reset() {
    playSound = nullptr;
    openPrompt = nullptr;
    openPromptAD = nullptr;
    openPromptConfirm = nullptr;
    rewardLoadAndPlay = nullptr;
}

}  // namespace lc
