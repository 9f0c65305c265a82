#include "ui/adtest/ADActionTest.h"

#include "ads/AdService.h"
#include "ads/AdSettings.h"
#include "core/LocalizationManager.h"
#include "core/MainThreadQueue.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/Util.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIButton.h"

namespace lc {

namespace {

[[maybe_unused]] const bool registered = TemplateProps::Register<ADActionTest>(
    "ADActionTest", {{"m_InputAppId", TemplateProps::Ref(&ADActionTest::m_InputAppId)},
                     {"m_ADTrans", TemplateProps::Refs(&ADActionTest::m_ADTrans)},
                     {"m_ThreadCount", TemplateProps::Ref(&ADActionTest::m_ThreadCount)},
                     {"m_DebugTool", TemplateProps::Ref(&ADActionTest::m_DebugTool)}});

constexpr AdKind kKinds[] = {AdKind::Splash, AdKind::Interstital, AdKind::Banner, AdKind::Reward};
constexpr const char* kAnswerKeys[] = {"adtest_answer_success", "adtest_answer_load_fail",
                                       "adtest_answer_play_fail"};

template <class T>
T* WidgetOf(engine::Node* n) {
    return n ? n->GetComponent<T>() : nullptr;
}

std::string Text(const std::string& key) {
    return LocalizationManager::Instance().GetText(key);
}

}  // namespace

void ADActionTest::Start() {
    SetupAppId();
    for (Panel p : {Splash, Interstitial, Banner, Reward}) SetupPanel(p);
    if (auto* tool = WidgetOf<UIButton>(m_DebugTool.Get()))
        tool->onClick.AddListener([this] { OnClick_DebugTool(); });
    ShowToolLabel();
}

void ADActionTest::Update(float) {
    if (auto* t = WidgetOf<engine::Text>(m_ThreadCount.Get()))
        t->SetText(MainThreadQueue::Current().TestData());
}

void ADActionTest::SetupAppId() {
    auto* input = WidgetOf<engine::InputField>(m_InputAppId.Get());
    if (!input) return;
    input->SetText(AdSettings::Instance().AppId());
    input->onEndEdit.AddListener([](const std::string& id) {
        AdSettings::Instance().SetAppId(id);
        AdService::Instance().CreateDefaultAD();
    });
}

engine::Node* ADActionTest::PanelNode(Panel panel) const {
    const size_t i = static_cast<size_t>(panel);
    return i < m_ADTrans.size() ? m_ADTrans[i].Get() : nullptr;
}

void ADActionTest::SetupPanel(Panel panel) {
    engine::Node* node = PanelNode(panel);
    if (!node) return;
    SetStatus(panel, Text(kIdleKey));
    std::vector<UIButton*> buttons;
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        engine::Node* child = node->Child(i);
        if (auto* input = WidgetOf<engine::InputField>(child)) {
            const AdKind kind = kKinds[panel];
            input->SetText(AdSettings::Instance().GetUnitId(kind, 0));
            input->onEndEdit.AddListener(
                [kind](const std::string& id) { AdSettings::Instance().SetUnitId(kind, id, 0); });
        }
        if (auto* b = WidgetOf<UIButton>(child)) buttons.push_back(b);
    }
    WireButtons(panel, buttons);
}

void ADActionTest::WireButtons(Panel panel, const std::vector<UIButton*>& buttons) {
    const TestType types[] = {TestType::Load, TestType::Play, TestType::LoadAndPlay};
    for (size_t i = 0; i < buttons.size() && i < 3; ++i) {
        // The banner only loads and plays, from its third button.
        if (panel == Banner && types[i] != TestType::LoadAndPlay) continue;
        buttons[i]->onClick.AddListener([this, panel, type = types[i]] { Test(panel, type); });
    }
}

void ADActionTest::SetStatus(Panel panel, const std::string& text) {
    engine::Node* node = PanelNode(panel);
    if (!node || node->ChildCount() == 0) return;
    if (auto* t = WidgetOf<engine::Text>(node->Child(node->ChildCount() - 1))) t->SetText(text);
}

std::string ADActionTest::StatusText(Panel panel) const {
    engine::Node* node = PanelNode(panel);
    if (!node || node->ChildCount() == 0) return "";
    auto* t = WidgetOf<engine::Text>(node->Child(node->ChildCount() - 1));
    return t ? t->text : "";
}

ADActionTest::Callback ADActionTest::Status(Panel panel) {
    return [self = GetNode()->Ref(), this, panel](const AdCallbackData& data) {
        if (self.Get()) SetStatus(panel, data.ToString());
    };
}

ADActionTest::Callback ADActionTest::Idle(Panel panel) {
    return [self = GetNode()->Ref(), this, panel](const AdCallbackData&) {
        if (self.Get()) SetStatus(panel, Text(kIdleKey));
    };
}

template <class Unit>
void ADActionTest::AttachResults(Panel panel, TestType type, Unit& unit) {
    if (type != TestType::Play) unit.OnLoadFail(Status(panel)).OnLoadSuccess(Status(panel));
    if (type != TestType::Load) unit.OnPlayFail(Status(panel)).OnPlaySuccess(Status(panel));
}

// Splash, interstitial and banner end with their close.
template <class Unit>
void ADActionTest::Attach(Panel panel, TestType type, Unit& unit) {
    AttachResults(panel, type, unit);
    if (type != TestType::Load) unit.OnClose(Idle(panel));
}

// Each test attaches the callbacks of what it asks for; every result lands in the status line.
void ADActionTest::Test(Panel panel, TestType type) {
    AdService& ads = AdService::Instance();
    switch (panel) {
        case Splash:
            Attach(panel, type,
                   type == TestType::Load   ? ads.SplashLoad()
                   : type == TestType::Play ? ads.SplashPlayCached()
                                            : ads.SplashLoadAndPlay());
            break;
        case Interstitial:
            Attach(panel, type,
                   type == TestType::Load   ? ads.InterstitalLoad()
                   : type == TestType::Play ? ads.InterstitalPlayCached()
                                            : ads.InterstitalLoadAndPlay());
            break;
        case Banner:
            Attach(panel, type, ads.BannerLoadAndPlay());
            break;
        case Reward: {
            auto& unit = type == TestType::Load ? ads.RewardLoad("rewardLoad", 100, "")
                         : type == TestType::Play
                             ? ads.RewardPlayCached()
                             : ads.RewardLoadAndPlay("rewardLoadAndPlay", 100, "extraData");
            AttachResults(panel, type, unit);
            if (type != TestType::Load)
                unit.OnReward([self = GetNode()->Ref(), this](const AdCallbackData& data) {
                    if (!self.Get()) return;
                    const auto info = data.RewardInfo();
                    SetStatus(Reward,
                              Util::FillPlaceholders(Text(kRewardedKey), {info ? info->rewardName : "",
                                                                          info ? info->rewardAmount : 0}));
                });
            break;
        }
    }
}

void ADActionTest::OnClick_DebugTool() {
    AdSettings& s = AdSettings::Instance();
    s.m_TestFillResult = static_cast<AdTestFill>((static_cast<int>(s.m_TestFillResult) + 1) % 3);
    ShowToolLabel();
}

void ADActionTest::ShowToolLabel() {
    engine::Node* n = m_DebugTool.Get();
    engine::Node* label = n ? n->Find("label") : nullptr;
    if (auto* t = WidgetOf<engine::Text>(label))
        t->SetText(Util::FillPlaceholders(
            Text(kToolKey),
            {Text(kAnswerKeys[static_cast<int>(AdSettings::Instance().m_TestFillResult) % 3])}));
}

}  // namespace lc
