#include <gtest/gtest.h>

#include "ScreenTestFixture.h"
#include "core/LocalizationManager.h"
#include "core/scene/SoundManager.h"
#include "core/scene/TemplateProps.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasRegistry.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "ui/widgets/AnimaRotate.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBaseUI.h"
#include "ui/widgets/OutlineEx.h"
#include "ui/widgets/SafeAreaShift.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/TopUIAdaptive.h"
#include "ui/widgets/UIAnimatorScale.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"
#include "ui/widgets/UIToggle.h"

namespace lc {
namespace {

class WidgetsTest : public test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
    }
    // A 200 x 100 node in the middle of the pop-up layer with a raycast image.
    engine::Node* Widget(const std::string& name) {
        engine::Node* n = ui().LayerNode(UILayer::Pop)->CreateChild(name);
        n->Rect().SetSizeDelta({200, 100});
        n->AddComponent<engine::Image>();
        return n;
    }
    engine::Vec2 Centre(engine::Node* n) {
        auto r = n->Rect().WorldRect();
        return r.Center();
    }
    size_t SoundsPlaying() {
        engine::Node* s = SoundManager::Instance().SoundContainer();
        return s ? s->ChildCount() : 0;
    }
};

TEST_F(WidgetsTest, ButtonClickPopsPlaysItsSoundAndClicks) {
    engine::Node* n = Widget("btn");
    auto* btn = n->AddComponent<UIButton>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Step();
    ASSERT_TRUE(input.Click(n));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(SoundsPlaying(), 1u);
    EXPECT_EQ(SoundManager::Instance().SoundContainer()->Child(0)->Name(), "btn_");
    StepSeconds(0.1);
    EXPECT_NEAR(n->Rect().LocalScale().x, 1.1f, 0.02f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(n->Rect().LocalScale().x, 1.0f);
}

TEST_F(WidgetsTest, ButtonIgnoresClicksEntirelyWhilePlayerClicksAreOff) {
    engine::Node* n = Widget("btn");
    auto* btn = n->AddComponent<UIButton>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Step();
    GameSettings::Instance().AllowPlayerClick = false;
    EXPECT_TRUE(input.Click(n));
    btn->Press();
    StepSeconds(0.1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(SoundsPlaying(), 0u);
    EXPECT_FLOAT_EQ(n->Rect().LocalScale().x, 1.0f);
}

TEST_F(WidgetsTest, ButtonSoundFollowsItsSoundType) {
    struct Case {
        ButtonSoundType type;
        const char* sound;
        const char* played;  // nullptr = none
        bool scaler;
    };
    const Case cases[] = {{ButtonSoundType::Custom, "fuHuo", "fuHuo", false},
                          {ButtonSoundType::Custom, "", nullptr, true},
                          {ButtonSoundType::GameSettingDefault, "fuHuo", "btn_", true}};
    int i = 0;
    for (const Case& c : cases) {
        engine::Node* n = Widget("btn" + std::to_string(i++));
        auto* btn = n->AddComponent<UIButton>();
        btn->m_ClickSoundType = c.type;
        btn->m_ClickSound = c.sound;
        btn->m_Scaler = c.scaler;
        Step();
        size_t before = SoundsPlaying();
        btn->Press();
        Step(4);
        if (c.played) {
            ASSERT_EQ(SoundsPlaying(), before + 1);
            EXPECT_EQ(SoundManager::Instance().SoundContainer()->LastChild()->Name(), c.played);
        } else {
            EXPECT_EQ(SoundsPlaying(), before);
        }
        EXPECT_EQ(n->Rect().LocalScale().x > 1.0f, c.scaler);
    }
}

class LongPressTest : public WidgetsTest {
  protected:
    engine::Node* node = nullptr;
    ButtonLongPress* btn = nullptr;
    std::vector<bool> steps;
    int clicks = 0;
    void SetUp() override {
        WidgetsTest::SetUp();
        node = Widget("hold");
        btn = node->AddComponent<ButtonLongPress>();
        btn->onClickLongPress.AddListener([this](bool b) { steps.push_back(b); });
        btn->onClick.AddListener([this] { ++clicks; });
        Step();
    }
};

TEST_F(LongPressTest, RepeatsWhileHeldAndEndsWithOneFalse) {
    input.PointerDown(Centre(node));
    StepSeconds(0.5);  // steps at 0.001, 0.201, 0.401
    EXPECT_EQ(steps, (std::vector<bool>{true, true, true}));
    input.PointerUp(Centre(node));
    Step(20);
    EXPECT_EQ(steps, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(clicks, 1);  // the normal click still happens
}

TEST_F(LongPressTest, ShortTapGivesOneTrueAndOneFalse) {
    input.PointerDown(Centre(node));
    Step();
    input.PointerUp(Centre(node));
    Step(30);
    EXPECT_EQ(steps, (std::vector<bool>{true, false}));
}

// A quick tap can bring press and release in one frame's events, before any Update.
TEST_F(LongPressTest, PressAndReleaseInOneFrameStillStepOnce) {
    input.PointerDown(Centre(node));
    input.PointerUp(Centre(node));
    Step(30);
    EXPECT_EQ(steps, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(LongPressTest, HiddenWhileHeldStopsWithoutAFalseStep) {
    input.PointerDown(Centre(node));
    StepSeconds(0.25);
    ASSERT_EQ(steps.size(), 2u);
    node->SetActive(false);
    StepSeconds(0.5);
    input.PointerUp(Centre(node));
    Step();
    node->SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(steps, (std::vector<bool>{true, true}));
    EXPECT_FALSE(btn->Repeating());
}

TEST_F(WidgetsTest, ToggleShowsOnAndOffInItsLabel) {
    engine::Node* n = Widget("toggle");
    engine::Node* label = n->CreateChild("label");
    auto* text = label->AddComponent<engine::Text>();
    auto* toggle = n->AddComponent<UIToggle>();
    Step();
    EXPECT_EQ(text->text, "关");
    ASSERT_TRUE(input.Click(n));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(text->text, "开");
    EXPECT_FALSE(n->GetComponent<engine::Image>()->Enabled());  // hidden while on
    toggle->SetIsOnWithoutNotify(false);
    toggle->UpdateStateStyle();
    EXPECT_EQ(text->text, "关");
    EXPECT_TRUE(n->GetComponent<engine::Image>()->Enabled());
}

TEST_F(WidgetsTest, ToggleWithAStateTextLeavesItsCaptionAlone) {
    engine::Node* n = Widget("toggle");
    auto* caption = n->CreateChild("label")->AddComponent<engine::Text>();
    caption->text = "自动选择";
    auto* state = n->CreateChild("state")->AddComponent<engine::Text>();
    auto* toggle = n->AddComponent<UIToggle>();
    Step();
    EXPECT_EQ(state->text, "关");
    ASSERT_TRUE(input.Click(n));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(state->text, "开");
    EXPECT_EQ(caption->text, "自动选择");
}

TEST_F(WidgetsTest, TextFormatsKeysAndOutlines) {
    engine::Node* n = Widget("text");
    auto* text = n->AddComponent<UIText>();
    Step();
    text->SetText("第{0}层@通关", {3});
    EXPECT_EQ(text->text, "第3层\n通关");
    EXPECT_EQ(text->LastArgs().size(), 1u);

    text->SetKey("no.such.key", {});
    EXPECT_EQ(text->text, LocalizationManager::Instance().GetText("no.such.key"));
    EXPECT_EQ(text->LanguageKey, "no.such.key");
    text->SetText("plain");
    EXPECT_TRUE(text->LanguageKey.empty());

    struct Case {
        bool on;
        int pixel, expected;
    };
    for (Case c : {Case{true, 0, 1}, Case{true, 3, 3}, Case{false, 3, 0}}) {
        text->OutLine = c.on;
        text->OutlinePixel = c.pixel;
        text->OutlineColor = engine::Color{1, 0, 0, 1};
        text->RefreshOutline();
        EXPECT_EQ(text->OutlinePixel, c.expected);
        EXPECT_FLOAT_EQ(text->outlineWidth, static_cast<float>(c.expected));
        EXPECT_EQ(text->outlineColor, (engine::Color{1, 0, 0, 1}));
    }
    EXPECT_NE(n->GetComponent<OutlineEx>(), nullptr);
}

// A template's own outline (what the number and title styles write) is drawn, and stays through
// a change of language.
TEST_F(WidgetsTest, ATemplateOutlineStaysOnTheText) {
    TemplateProps::ApplyPending();
    std::vector<std::string> problems;
    auto tpl = engine::Template::Parse(R"({"root": {"name": "t", "widgets": [{"type": "UIText", "text": "7",
                                           "outlineColor": "#101420", "outlineWidth": 2}]}})",
                                       "outlined.json", problems, nullptr);
    ASSERT_TRUE(tpl) << (problems.empty() ? "" : problems.front());
    engine::Node* placed = Widget("host")->AddChild(tpl->Instantiate());
    Step();
    auto* text = placed->GetComponent<UIText>();
    ASSERT_TRUE(text);
    const engine::Color dark = engine::Color::FromHex("#101420").value();
    EXPECT_FLOAT_EQ(text->outlineWidth, 2.0f);
    EXPECT_EQ(text->outlineColor, dark);
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::English);
    EXPECT_FLOAT_EQ(text->outlineWidth, 2.0f);
    EXPECT_EQ(text->outlineColor, dark);
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
}

TEST_F(WidgetsTest, TemplatesSetEveryGameWidgetsProperties) {
    TemplateProps::ApplyPending();
    std::vector<std::string> problems;
    auto tpl = engine::Template::Parse(R"({"root": {"name": "r", "children": [
        {"name": "t", "widgets": [{"type": "UIText", "text": "x", "fontSize": 30, "LanguageKey": "k",
                                   "OutLine": true, "OutlinePixel": 3, "OutlineColor": "#FF0000"}]},
        {"name": "b", "widgets": [{"type": "UIButton", "interactable": false, "m_ClickSoundType": "Custom",
                                   "m_ClickSound": "fuHuo", "m_Scaler": false}]},
        {"name": "l", "widgets": [{"type": "ButtonLongPress", "notifyEventIntervalTime": 0.5, "m_Scaler": false}]},
        {"name": "g", "widgets": [{"type": "UIToggle", "isOn": true}]},
        {"name": "a", "widgets": [{"type": "UIAnimatorScale", "rectTransform": ".", "localScale_Close": [0.8, 0.8],
                                   "showAnimatorTime": 0.3, "ease": "OutBack", "enableAutoPlay": false}]},
        {"name": "p", "widgets": [{"type": "TopUIAdaptive", "targetRect": ".", "needAdaptiveHeight_0": 120,
                                   "needAdaptiveHeight_1": 200, "needAdaptiveRate": 2.0}]},
        {"name": "s", "widgets": [{"type": "AnimaRotate", "animaSpeed": [0, 0, 45]}]},
        {"name": "o", "widgets": [{"type": "OutlineEx", "width": 2}]}]}})",
                                       "widgets.json", problems, nullptr);
    ASSERT_TRUE(tpl) << (problems.empty() ? "" : problems.front());
    auto root = tpl->Instantiate();
    auto* text = root->Find<UIText>("t");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(text->LanguageKey, "k");
    EXPECT_TRUE(text->OutLine);
    EXPECT_EQ(text->OutlinePixel, 3);
    auto* button = root->Find<UIButton>("b");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(button->m_ClickSoundType, ButtonSoundType::Custom);
    EXPECT_EQ(button->m_ClickSound, "fuHuo");
    EXPECT_FALSE(button->m_Scaler);
    ASSERT_TRUE(root->Find<ButtonLongPress>("l"));
    EXPECT_FLOAT_EQ(root->Find<ButtonLongPress>("l")->notifyEventIntervalTime, 0.5f);
    ASSERT_TRUE(root->Find<UIToggle>("g"));
    EXPECT_TRUE(root->Find<UIToggle>("g")->IsOn());
    auto* anim = root->Find<UIAnimatorScale>("a");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->rectTransform.Get(), root->Find("a"));  // references follow the copy
    EXPECT_EQ(anim->ease, engine::Ease::OutBack);
    EXPECT_FALSE(anim->enableAutoPlay);
    auto* top = root->Find<TopUIAdaptive>("p");
    ASSERT_TRUE(top);
    EXPECT_FLOAT_EQ(top->needAdaptiveHeight_1, 200.0f);
    EXPECT_FLOAT_EQ(top->needAdaptiveRate, 2.0f);
    ASSERT_TRUE(root->Find<AnimaRotate>("s"));
    EXPECT_FLOAT_EQ(root->Find<AnimaRotate>("s")->animaSpeed.z, 45.0f);
    EXPECT_FLOAT_EQ(root->Find<OutlineEx>("o")->width, 2.0f);

    problems.clear();
    EXPECT_FALSE(engine::Template::Parse(
        R"({"root": {"name": "r", "widgets": [{"type": "UIButton", "m_ClickSoundType": "Loud"}]}})",
        "bad.json", problems, nullptr));
    EXPECT_FALSE(problems.empty());
}

TEST_F(WidgetsTest, KeyedTextFollowsTheLanguageUntilDestroyed) {
    engine::PrefsStore::Instance().OpenInMemory();
    auto& lang = LocalizationManager::Instance();
    lang.SetLanguage(LocalizationLanguage::ChineseSimplified);
    engine::Node* n = Widget("keyed");
    n->SetActive(false);
    auto* text = n->AddComponent<UIText>();
    text->LanguageKey = "lobby_start_game";
    n->SetActive(true);  // wakes up: applies the key
    const std::string chinese = lang.GetText("lobby_start_game", LocalizationLanguage::ChineseSimplified);
    ASSERT_FALSE(chinese.empty());
    EXPECT_EQ(text->text, chinese);
    lang.SetLanguage(LocalizationLanguage::English);
    EXPECT_EQ(text->text, "Start");
    n->Destroy();
    Step();
    lang.SetLanguage(LocalizationLanguage::ChineseSimplified);  // no call into the freed text
}

struct RowProbe : ItemBaseUI {
    int clicked = 0;
    void OnClick_btnItem() override { ++clicked; }
};

TEST_F(WidgetsTest, RowListGrowsThreeAtATimeFromTheFirstRow) {
    engine::Node* list = Widget("list");
    for (int i = 0; i < 4; ++i) {
        engine::Node* row = list->CreateChild("row" + std::to_string(i));
        row->Rect().SetSizeDelta({50, 20});
        row->AddComponent<engine::Image>();
        row->AddComponent<engine::Button>()->onClick.AddListener([] { FAIL() << "old listener kept"; });
    }
    ItemAry<RowProbe> rows(list);
    ASSERT_EQ(rows.Count(), 4u);
    EXPECT_EQ(rows.GetActiveFalseItem(), nullptr);
    RowProbe* eleventh = rows.GetItem(10);
    EXPECT_EQ(rows.Count(), 13u);
    ASSERT_EQ(eleventh, rows.items[10].get());
    EXPECT_EQ(list->ChildCount(), 13u);
    EXPECT_FALSE(eleventh->gameObject->ActiveSelf());
    EXPECT_EQ(rows.GetActiveFalseItem(), rows.items[4].get());
    EXPECT_EQ(eleventh->rectTransform->SizeDelta().x, 50.0f);  // layout of the copied row

    rows.SetActiveAll(true);
    Step();
    EXPECT_EQ(rows.GetActiveFalseItem(), nullptr);
    ASSERT_TRUE(input.Click(rows.items[12]->gameObject));  // the last row lies on top
    rows.items[0]->btn->onClick.Invoke();
    EXPECT_EQ(rows.items[0]->clicked, 1);
    EXPECT_EQ(rows.items[12]->clicked, 1);
    EXPECT_EQ(rows.items[10]->clicked, 0);

    engine::Node* empty = Widget("empty");
    ItemAry<RowProbe> none(empty);
    EXPECT_EQ(none.GetItem(0), nullptr);
}

TEST_F(WidgetsTest, TopBarHeightFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float height;
    };
    for (Case c : {Case{1080, 2340, 180}, Case{1080, 1920, 120}, Case{750, 1334, 120}}) {
        SetScreen(c.w, c.h);
        engine::Node* bar = Widget("bar" + std::to_string(c.h));
        auto* adapt = bar->AddComponent<TopUIAdaptive>();
        adapt->needAdaptiveHeight_0 = 120;
        adapt->needAdaptiveHeight_1 = 180;
        adapt->targetRect = bar->Ref();
        bar->SetActive(false);
        bar->SetActive(true);
        EXPECT_FLOAT_EQ(bar->Rect().Size().y, c.height) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(bar->Rect().AnchorMax().y, 1.0f);
        auto parent = bar->Parent()->Rect().WorldRect();
        auto r = bar->Rect().WorldRect();
        EXPECT_NEAR(r.Max().y, parent.Max().y, 0.01f);  // on the top edge
    }
}

// On a tall phone a control moves out of the safe strip (a stretched list keeps its bottom edge
// and gives up its top); shown again, or on another phone, it starts from its template's place.
TEST_F(WidgetsTest, SafeAreaShiftMovesControlsOnlyOnTallPhones) {
    struct Case {
        int w, h;
        bool tall;
    };
    for (Case c : {Case{1080, 2340, true}, Case{750, 1334, false}}) {
        SetScreen(c.w, c.h);
        engine::Node* button = Widget("button" + std::to_string(c.h));
        button->Rect().SetAnchoredPosition({10, -20});
        engine::Node* list = Widget("list" + std::to_string(c.h));
        list->Rect().SetAnchors({0, 0}, {1, 1});
        list->Rect().SetSizeDelta({-48, -120});
        const engine::Rect listBefore = list->Rect().WorldRect();
        for (engine::Node* n : {button, list}) {
            n->SetActive(false);
            n->AddComponent<SafeAreaShift>()->shift = {0, -88};
        }
        for (int shown = 0; shown < 2; ++shown) {
            for (engine::Node* n : {button, list}) {
                n->SetActive(false);
                n->SetActive(true);
            }
            const float moved = c.tall ? -88.0f : 0.0f;
            EXPECT_FLOAT_EQ(button->Rect().AnchoredPosition().y, -20.0f + moved) << c.h << " shown " << shown;
            const engine::Rect r = list->Rect().WorldRect();
            EXPECT_NEAR(r.y, listBefore.y, 0.01f) << "the bottom edge stays";
            EXPECT_NEAR(r.Max().y, listBefore.Max().y + moved, 0.01f);
        }
    }
}

TEST_F(WidgetsTest, ScaleAnimatorOpensAndClosesThenHides) {
    engine::Node* panel = Widget("panel");
    panel->SetActive(false);
    auto* anim = panel->AddComponent<UIAnimatorScale>();
    anim->rectTransform = panel->Ref();
    anim->showAnimatorTime = 0.3f;
    anim->closeAnimatorTime = 0.2f;
    int shown = 0, closed = 0, cb = 0;
    anim->onShow_Complete.AddListener([&] { ++shown; });
    anim->onClose_Complete.AddListener([&] { ++closed; });
    panel->SetActive(true);  // auto play
    EXPECT_FLOAT_EQ(panel->Rect().LocalScale().x, 0.0f);
    StepSeconds(0.15);
    EXPECT_GT(panel->Rect().LocalScale().x, 0.1f);
    EXPECT_EQ(shown, 0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(panel->Rect().LocalScale().x, 1.0f);
    EXPECT_EQ(shown, 1);
    anim->Close([&] { ++cb; });
    StepSeconds(0.25);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cb, 1);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(WidgetsTest, SkillIconsFallBackTo915) {
    engine::AtlasRegistry::Instance().SetFolder({});
    GameSettings::Instance().SA_BattleSkill_Icons = "atlas/SA_BattleSkill_Icons";
    EXPECT_EQ(Skill_IconHelp::GetSprite(101), "SA_BattleSkill_Icons/101");
    EXPECT_EQ(Skill_IconHelp::GetSprite("no_such_icon"), "SA_BattleSkill_Icons/915");
    EXPECT_EQ(Skill_IconHelp::GetSprite(-5), "SA_BattleSkill_Icons/915");
    GameSettings::Instance().SA_BattleSkill_Icons = "atlas/SA_Missing";
    EXPECT_EQ(Skill_IconHelp::GetSprite(101), std::nullopt);
}

TEST_F(WidgetsTest, SpinnerTurnsByItsSpeed) {
    engine::Node* n = Widget("spin");
    auto* spin = n->AddComponent<AnimaRotate>();
    spin->animaSpeed = {0, 0, 90};
    StepSeconds(1.0);
    EXPECT_NEAR(n->Rect().LocalRotation(), 90.0f, 1.0f);
    EXPECT_NEAR(spin->time, 1.0f, 0.02f);
    spin->animaSpeed = {0, 180, 0};
    StepSeconds(0.5);  // a quarter turn edge-on
    EXPECT_NEAR(n->Rect().LocalScale().x, 0.0f, 0.05f);
}

}  // namespace
}  // namespace lc
