#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenTestFixture.h"
#include "core/scene/Util.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/lobby/UIPrompt.h"
#include "ui/lobby/UIPromptAD.h"
#include "ui/lobby/UIPromptAttack.h"
#include "ui/lobby/UIPromptBool.h"
#include "ui/lobby/UIPromptConfirm.h"

namespace lc {
namespace {

class PromptsTest : public test::ScreenTestFixture {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
    }
    static std::vector<engine::Node*> Visible(UIBase* screen) {
        std::vector<engine::Node*> out;
        engine::Node* root = screen->GetNode();
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->ActiveSelf()) out.push_back(root->Child(i));
        return out;
    }
    static std::string CardText(engine::Node* card) { return card->Find<engine::Text>("textPrompt")->text; }
    bool Shown(const std::string& screen) { return At(screen) && At(screen)->ActiveInHierarchy(); }
};

TEST_F(PromptsTest, NoticesRiseTogetherAndFinishedCardsAreReused) {
    auto* prompt = ui().Open<UIPrompt>({"第一条"});
    ASSERT_NE(prompt, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(prompt->Layer, UILayer::Top);
    float startY = prompt->promptItem_StartLPosition().y;
    StepSeconds(0.3);
    ui().Open<UIPrompt>({12});
    StepSeconds(0.3);
    ui().Open<UIPrompt>({"<color=red>钻石不足</color>@不换行"});
    StepSeconds(0.1);
    auto cards = Visible(prompt);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(CardText(cards[0]), "第一条");
    EXPECT_EQ(CardText(cards[1]), "12");
    EXPECT_EQ(CardText(cards[2]), "<color=red>钻石不足</color>@不换行");  // shown as given
    // All three are on their way up, the oldest highest.
    float y0 = cards[0]->Rect().LocalPosition().y, y1 = cards[1]->Rect().LocalPosition().y,
          y2 = cards[2]->Rect().LocalPosition().y;
    EXPECT_GT(y0, y1);
    EXPECT_GT(y1, y2);
    EXPECT_GT(y2, startY);

    StepSeconds(1.0);
    EXPECT_TRUE(Visible(prompt).empty());
    size_t cardCount = prompt->GetNode()->ChildCount();
    EXPECT_EQ(cardCount, 3u);
    ui().Open<UIPrompt>({"第四条"});
    EXPECT_EQ(prompt->GetNode()->ChildCount(), cardCount);  // a hidden card came back
    auto fourth = Visible(prompt);
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_FLOAT_EQ(fourth[0]->Rect().LocalPosition().y, startY);
    StepSeconds(1.05);
    EXPECT_NEAR(fourth[0]->Rect().LocalPosition().y, startY + prompt->moveHeight, 0.5f);
    EXPECT_FALSE(fourth[0]->ActiveSelf());
    EXPECT_TRUE(errors.empty());
}

// Two refusals from one drag arrive in the same frame: the older card moves up out of the way.
TEST_F(PromptsTest, NoticesOpenedTogetherStackInsteadOfCovering) {
    auto* prompt = ui().Open<UIPrompt>({"正在战斗中"});
    ASSERT_NE(prompt, nullptr);
    ui().Open<UIPrompt>({"无法到达"});
    ui().Open<UIPrompt>({"第三条"});
    for (double t : {0.0, 0.5}) {
        StepSeconds(t);
        auto cards = Visible(prompt);
        ASSERT_EQ(cards.size(), 3u) << "at " << t << " s";
        std::sort(cards.begin(), cards.end(), [](engine::Node* a, engine::Node* b) {
            return a->Rect().LocalPosition().y < b->Rect().LocalPosition().y;
        });
        EXPECT_EQ(CardText(cards[0]), "第三条");
        EXPECT_EQ(CardText(cards[2]), "正在战斗中");
        for (size_t i = 1; i < cards.size(); ++i)
            EXPECT_GE(cards[i]->Rect().LocalPosition().y - cards[i - 1]->Rect().LocalPosition().y,
                      cards[i]->Rect().Size().y - 0.01f)
                << "at " << t << " s";
    }
    StepSeconds(1.0);
    EXPECT_TRUE(Visible(prompt).empty());
}

TEST_F(PromptsTest, ConfirmCardRunsItsCallbackAndHides) {
    int confirmed = 0;
    auto* confirm = ui().Open<UIPromptConfirm>({"领取成功@明日再来", [&] { ++confirmed; }});
    ASSERT_NE(confirm, nullptr);
    auto cards = Visible(confirm);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(CardText(cards[0]), "领取成功\n明日再来");  // line breaks converted
    EXPECT_FLOAT_EQ(cards[0]->Rect().LocalScale().x, 0.0f);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(cards[0]->Rect().LocalScale().x, 1.0f);
    Click("UIPromptConfirm/" + cards[0]->Name() + "/btnConfirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Visible(confirm).empty());

    // Without a callback it only hides; the same card is reused.
    ui().Open<UIPromptConfirm>({"只有文字"});
    StepSeconds(0.35);
    auto again = Visible(confirm);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], cards[0]);
    EXPECT_EQ(confirm->onClickConfirm, nullptr);
    Click("UIPromptConfirm/" + again[0]->Name() + "/btnConfirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Visible(confirm).empty());
}

// The credits are a dozen lines: the card grows so none runs under the button, and the next
// short message gets the template's card back.
TEST_F(PromptsTest, ConfirmCardGrowsToItsMessageAndShrinksBack) {
    std::string longMessage = "图片素材致谢";
    for (int i = 0; i < 6; ++i) longMessage += "@@第" + std::to_string(i) + "套图片@许可：CC-BY 4.0";
    auto* confirm = ui().Open<UIPromptConfirm>({longMessage});
    ASSERT_NE(confirm, nullptr);
    StepSeconds(0.35);
    engine::Node* card = Visible(confirm).at(0);
    const float templateHeight = 400;

    auto* text = card->Find<engine::Text>("textPrompt");
    const engine::Rect box = text->GetNode()->Rect().WorldRect();
    const engine::Rect button = card->Find("btnConfirm")->Rect().WorldRect();
    EXPECT_GT(card->Rect().Size().y, templateHeight);
    EXPECT_LE(text->Layout().contentHeight, box.h + 1);
    EXPECT_GE(box.y, button.Max().y) << "the text box reaches under the button";
    EXPECT_LE(card->Rect().WorldRect().Max().y, canvas().CanvasSize().y);
    Click("UIPromptConfirm/" + card->Name() + "/btnConfirm");

    ui().Open<UIPromptConfirm>({"只有文字"});
    StepSeconds(0.35);
    EXPECT_EQ(Visible(confirm).at(0), card);
    EXPECT_FLOAT_EQ(card->Rect().Size().y, templateHeight);
}

TEST_F(PromptsTest, TwoConfirmCardsEachKeepTheirOwnCallback) {
    std::vector<int> order;
    auto* confirm = ui().Open<UIPromptConfirm>({"一", [&] { order.push_back(1); }});
    ui().Open<UIPromptConfirm>({"二", [&] { order.push_back(2); }});
    StepSeconds(0.35);
    auto cards = Visible(confirm);
    ASSERT_EQ(cards.size(), 2u);
    cards[1]->Find<engine::Button>("btnConfirm")->onClick.Invoke();
    cards[0]->Find<engine::Button>("btnConfirm")->onClick.Invoke();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// A card is modal: a press anywhere behind it (beside the card or under it) reaches nothing
// until the last card shown is confirmed; then the screen behind works again.
TEST_F(PromptsTest, ConfirmCardsBlockPressesBehindThemUntilTheLastIsConfirmed) {
    engine::Node* behind = Util::CreateFullscreenUI("behind", ui().LayerNode(UILayer::Normal));
    behind->AddComponent<engine::Image>();
    int pressed = 0;
    behind->AddComponent<engine::Button>()->onClick.AddListener([&] { ++pressed; });
    auto press = [&](engine::Vec2 at) {
        input.PointerDown(at);
        input.PointerUp(at);
    };
    const engine::Vec2 size = canvas().CanvasSize();
    const engine::Vec2 beside{size.x / 2, 40};
    press(beside);
    ASSERT_EQ(pressed, 1) << "the stand-in screen takes presses";

    auto* confirm = ui().Open<UIPromptConfirm>({"一"});
    ui().Open<UIPromptConfirm>({"二"});
    StepSeconds(0.35);
    auto cards = Visible(confirm);
    ASSERT_EQ(cards.size(), 2u);
    const engine::Vec2 underCard = cards[1]->Rect().WorldRect().Center() + engine::Vec2{0, 60};
    press(beside);
    press(underCard);
    EXPECT_EQ(pressed, 1);
    Click("UIPromptConfirm/" + cards[1]->Name() + "/btnConfirm");
    press(beside);
    EXPECT_EQ(pressed, 1) << "one card still shows";
    Click("UIPromptConfirm/" + cards[0]->Name() + "/btnConfirm");
    press(beside);
    press(underCard);
    EXPECT_EQ(pressed, 3);
    EXPECT_TRUE(Shown("UIPromptConfirm")) << "the screen stays open between uses";
}

struct QuestionCase {
    const char* screen;
    const char* yes;
};

class QuestionTest : public PromptsTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, EveryButtonClosesThenAnswers) {
    const QuestionCase c = GetParam();
    for (auto [button, expected] :
         {std::pair<std::string, bool>{c.yes, true}, {"bg/btnCancel", false}, {"btnClose", false}}) {
        std::vector<std::pair<bool, bool>> answers;  // result, prompt still shown
        UIArg::BoolAction cb = [&](bool r) { answers.push_back({r, Shown(c.screen)}); };
        UIBase* prompt = ui().Open(c.screen, {"要继续吗？@下一行", cb});
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->Layer, UILayer::Top);
        Step(20);
        Click(std::string(c.screen) + "/" + button);
        ASSERT_EQ(answers.size(), 1u) << button;
        EXPECT_EQ(answers[0].first, expected) << button;
        EXPECT_FALSE(answers[0].second) << "closed before the callback";
        EXPECT_FALSE(Shown(c.screen));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_P(QuestionTest, OpeningWithOnlyAQuestionKeepsTheLastOne) {
    const QuestionCase c = GetParam();
    int calls = 0;
    ui().Open(c.screen, {"第一个问题", [&](bool) { ++calls; }});
    auto* text = At(std::string(c.screen) + "/bg/textInfo")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "第一个问题");
    ui().Close(c.screen);
    ui().Open(c.screen, {"第二个问题"});
    EXPECT_EQ(text->text, "第一个问题");
    Step(20);
    Click(std::string(c.screen) + "/" + c.yes);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(BoolAndAd, QuestionTest,
                         ::testing::Values(QuestionCase{"UIPromptBool", "bg/btnConfirm"},
                                           QuestionCase{"UIPromptAD", "bg/btnConfirm"}),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST_F(PromptsTest, AttackPromptTakesOnlyTheCallback) {
    std::vector<bool> answers;
    auto* attack = ui().Open<UIPromptAttack>({[&](bool r) { answers.push_back(r); }});
    ASSERT_NE(attack, nullptr);
    const std::string fixed = At("UIPromptAttack/bg/textInfo")->GetComponent<engine::Text>()->text;
    EXPECT_FALSE(fixed.empty());
    Step(20);
    Click("UIPromptAttack/bg/btnAttack");
    ui().Open<UIPromptAttack>();  // no arguments: keeps the callback
    EXPECT_EQ(At("UIPromptAttack/bg/textInfo")->GetComponent<engine::Text>()->text, fixed);
    Step(20);
    Click("UIPromptAttack/bg/btnCancel");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(PromptsTest, PromptButtonsIgnoreClicksWhilePlayerClicksAreOff) {
    int calls = 0;
    ui().Open<UIPromptBool>({"问题", [&](bool) { ++calls; }});
    Step(20);
    GameSettings::Instance().AllowPlayerClick = false;
    Click("UIPromptBool/bg/btnConfirm");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Shown("UIPromptBool"));
}

}  // namespace
}  // namespace lc
