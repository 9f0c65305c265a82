#include "battle/combat/actors/FightServices.h"

#include "ads/AdService.h"
#include "core/scene/AssetManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIArg.h"
#include "engine/scene/Scene.h"

namespace lc {

void FightServices::PlaySound(const std::string& name) {
    if (playSound) {
        playSound(name);
    } else if (engine::Scene::Current()) {
        SoundManager::Instance().PlaySound(name);
    }
}

namespace {

void OpenScreen(const char* screen, UIArgs args) {
    if (engine::Scene::Current()) AssetManager::Instance().Open(screen, args);
}

}  // namespace

void FightServices::OpenPrompt(const std::string& text) {
    if (openPrompt) {
        openPrompt(text);
    } else {
        OpenScreen("UIPrompt", {UIArg(text)});
    }
}

void FightServices::OpenPromptAD(const std::string& text, BoolAction onAnswer) {
    if (openPromptAD) {
        openPromptAD(text, std::move(onAnswer));
    } else {
        OpenScreen("UIPromptAD", {UIArg(text), UIArg(UIArg::BoolAction(std::move(onAnswer)))});
    }
}

void FightServices::OpenPromptConfirm(const std::string& text, Action onConfirm) {
    if (openPromptConfirm) {
        openPromptConfirm(text, std::move(onConfirm));
    } else {
        OpenScreen("UIPromptConfirm", {UIArg(text), UIArg(UIArg::Action(std::move(onConfirm)))});
    }
}

void FightServices::RewardLoadAndPlay(const std::string& rewardName, int count, const std::string& extra,
                                      AdCallbacks callbacks) {
    if (rewardLoadAndPlay) {
        rewardLoadAndPlay(rewardName, count, extra, std::move(callbacks));
        return;
    }
    AdService& ads = AdService::Instance();
    if (!ads.DefaultReward) return;
    auto message = [](std::function<void(const std::string&)> fn) {
        return [fn = std::move(fn)](const AdCallbackData& data) {
            if (fn) fn(data.Message);
        };
    };
    auto plain = [](Action fn) {
        return [fn = std::move(fn)](const AdCallbackData&) {
            if (fn) fn();
        };
    };
    ads.RewardLoadAndPlay(*ads.DefaultReward, -1, rewardName, count, extra)
        .OnLoadFail(message(std::move(callbacks.onLoadFail)))
        .OnPlayFail(message(std::move(callbacks.onPlayFail)))
        .OnLoadSuccess(plain(std::move(callbacks.onLoadSuccess)))
        .OnPlaySuccess(plain(std::move(callbacks.onPlaySuccess)))
        .OnReward(plain(std::move(callbacks.onReward)));
}

void FightServices::Reset() {
    playSound = nullptr;
    openPrompt = nullptr;
    openPromptAD = nullptr;
    openPromptConfirm = nullptr;
    rewardLoadAndPlay = nullptr;
}

}  // namespace lc
