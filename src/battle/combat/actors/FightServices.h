#pragma once

#include <functional>
#include <string>

namespace lc {

// What the fight needs from the screens, the sound manager and the ad service. Each call goes to
// the real service unless a hook is installed (tests record prompts and script advert outcomes).
class FightServices {
  public:
    using BoolAction = std::function<void(bool)>;
    using Action = std::function<void()>;
    struct AdCallbacks {
        std::function<void(const std::string&)> onLoadFail;  // failure message
        std::function<void(const std::string&)> onPlayFail;
        Action onLoadSuccess;
        Action onPlaySuccess;
        Action onReward;
    };

    static inline std::function<void(const std::string&)> playSound;
    static inline std::function<void(const std::string&)> openPrompt;
    static inline std::function<void(const std::string&, BoolAction)> openPromptAD;
    static inline std::function<void(const std::string&, Action)> openPromptConfirm;
    static inline std::function<void(const std::string& rewardName, int count, const std::string& extra,
                                     AdCallbacks callbacks)>
        rewardLoadAndPlay;

    static void PlaySound(const std::string& name);
    static void OpenPrompt(const std::string& text);
    static void OpenPromptAD(const std::string& text, BoolAction onAnswer);
    static void OpenPromptConfirm(const std::string& text, Action onConfirm);
    static void RewardLoadAndPlay(const std::string& rewardName, int count, const std::string& extra,
                                  AdCallbacks callbacks);
    static void Reset();
};

}  // namespace lc
