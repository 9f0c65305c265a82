#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdCallbackData.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"

namespace lc {

class UIButton;

// Developer panels that drive each advert kind by hand on the default units: per kind a unit id
// input, load / play / load-and-play buttons and a status line; the application id; a tool of
// the local network (how it answers); and the main-thread queue's counters.
class ADActionTest : public engine::Component {
  public:
    enum class TestType { Load = 0, Play = 1, LoadAndPlay = 2 };
    enum Panel { Splash = 0, Interstitial = 1, Banner = 2, Reward = 3 };
    static constexpr const char* kIdleKey = "adtest_idle";
    static constexpr const char* kRewardedKey = "adtest_rewarded";
    static constexpr const char* kToolKey = "adtest_network_answer";

    engine::NodeRef m_InputAppId;
    std::vector<engine::NodeRef> m_ADTrans;  // splash, interstitial, banner, reward
    engine::NodeRef m_ThreadCount;
    engine::NodeRef m_DebugTool;  // button cycling the local network's answer

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void Test(Panel panel, TestType type);
    // The local network's own tool: the next answer (success, load failure, play failure).
    void OnClick_DebugTool();
    std::string StatusText(Panel panel) const;

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    using Callback = std::function<void(const AdCallbackData&)>;
    void SetupAppId();
    void SetupPanel(Panel panel);
    void WireButtons(Panel panel, const std::vector<UIButton*>& buttons);
    void ShowToolLabel();
    void SetStatus(Panel panel, const std::string& text);
    Callback Status(Panel panel);
    Callback Idle(Panel panel);
    template <class Unit>
    void AttachResults(Panel panel, TestType type, Unit& unit);
    template <class Unit>
    void Attach(Panel panel, TestType type, Unit& unit);
    engine::Node* PanelNode(Panel panel) const;
};

}  // namespace lc
