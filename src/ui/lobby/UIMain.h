#pragma once

#include <cstdint>
#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"

namespace lc::engine {
class Image;
class InputField;
}  // namespace lc::engine

namespace lc {

class UIText;

// The lobby's home screen: current hero, selected map, the start button and the centre view
// that holds the lobby's tab screens.
class UIMain : public UIBase {
  public:
    static constexpr float kInterruptedRunCheckDelay = 1.5f;
    static constexpr float kMusicDelay = 0.1f;
    // Bars: on tall phones (long side / short side >= 1.9) the top bar grows by the top safe
    // area (TopUIAdaptive) and the bottom bar by the bottom one, so no button sits there.
    static constexpr float kTallRate = 1.9f;
    static constexpr float kTopBar = 112.0f, kTopBarTall = 200.0f;
    static constexpr float kBottomBar = 124.0f, kBottomBarTall = 184.0f;

    // Bound by the template.
    engine::NodeRef uiMapName;                 // Text: the selected map's name
    engine::NodeRef inputText_TestConfigPath;  // InputField: folder of the test configuration files
    std::vector<std::string> bgms;             // lobby music clip names
    engine::NodeRef btnClearConfigs, btnReloadConfigs;

    engine::Node* centerViewParent = nullptr;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void OnClick_btnStartGame();
    void OnClick_btnMap();
    void OnClick_btnOpenSetting();
    void OnClick_btnOpenShop();
    void OnClick_btnJoinQQGroup();
    void OnClick_btnNewGame() {}
    void Test_OnClick_btnClearConfigs();
    void Test_OnClick_btnReloadConfigs();
    // Debug: the advert test screen.
    void Test_OnClick_btnAdTest();

    // Puts a tab screen into the centre view at scale 1.
    void PlaceInCenter(UIBase& screen);
    void CloseChildView();

    void UpdateHeroIcon();
    void UpdateMapName();
    void UpdateMapRedDot();
    // A cleared map whose first-clear award is still waiting.
    static bool HasFirstClearAwardWaiting();
    // Offers the loot of an interrupted run once per bundle (by the start-up delay or by the
    // start button, whichever comes first).
    enum class InterruptedRun { Nothing, AlreadyTaken, AlreadyOffered, Offered };
    static InterruptedRun CheckInterruptedRun();
    // Tests: the bundle offered so far in this process.
    static std::optional<std::int64_t>& OfferedBundleTime() { return offeredBundleTime_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static inline std::optional<std::int64_t> offeredBundleTime_;  // the bundle last offered
    void InitFind();
    void BindButtons();
    void StartMapPulse();
    void PlayLobbyMusic();
    void ApplySafeArea();

    engine::Node* btnStartGame_ = nullptr;
    engine::Image* imgMapIcon_ = nullptr;
    UIText* textContactInfo_ = nullptr;
    engine::Node* btnMapRedDot_ = nullptr;
    engine::Image* imgHeroIcon_ = nullptr;
    bool found_ = false;
    bool pulsing_ = false;
    int languageListener_ = 0;
};

}  // namespace lc
