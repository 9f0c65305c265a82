#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace lc::engine {
namespace {

class WidgetTest : public ::testing::Test {
  protected:
    WidgetTest() {
        Node* c = scene.Root()->CreateChild("Canvas");
        canvas = c->AddComponent<Canvas>();
        canvas->SetScreenSize({750, 1334});
        input.SetCanvas(canvas);
    }
    Node* Box(Node* parent, const std::string& name, Vec2 pos, Vec2 size, bool image = true) {
        Node* n = parent->CreateChild(name);
        n->Rect().SetAnchors({0, 0}, {0, 0});
        n->Rect().SetPivot({0, 0});
        n->Rect().SetAnchoredPosition(pos);
        n->Rect().SetSizeDelta(size);
        if (image) n->AddComponent<Image>();
        return n;
    }
    Node* Root() { return canvas->GetNode(); }
    Scene scene;
    Canvas* canvas = nullptr;
    InputSystem input;
};

TEST(CanvasScaler, MatchesWidthAndHeightHalfway) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    for (Case c : {Case{{750, 1334}, 1.0f}, Case{{375, 667}, 0.5f}, Case{{1500, 1334}, std::sqrt(2.0f)},
                   Case{{1080, 2340}, std::sqrt(1080.0f / 750 * 2340.0f / 1334)}}) {
        EXPECT_NEAR(Canvas::ComputeScaleFactor(c.screen, {750, 1334}, 0.5f), c.scale, 1e-4) << c.screen.x;
    }
    Scene scene;
    auto* canvas = scene.Root()->CreateChild("Canvas")->AddComponent<Canvas>();
    canvas->SetScreenSize({1500, 1334});
    EXPECT_NEAR(canvas->CanvasSize().x, 1500 / std::sqrt(2.0f), 1e-3);
    EXPECT_NEAR(canvas->GetNode()->Rect().WorldRect().h, 1334 / std::sqrt(2.0f), 1e-3);
    Vec2 p = canvas->ScreenToCanvas({0, 0});  // top left pixel = top of the canvas
    EXPECT_NEAR(p.y, canvas->CanvasSize().y, 1e-3);
}

TEST_F(WidgetTest, RectTransformAnchorsPivotAndWorldRect) {
    Node* panel = Root()->CreateChild("panel");  // centred 600 x 400
    panel->Rect().SetSizeDelta({600, 400});
    Node* bar = panel->CreateChild("bar");  // full width strip on the top edge, 50 high
    bar->Rect().SetAnchorMin({0, 1});
    bar->Rect().SetAnchorMax({1, 1});
    bar->Rect().SetPivot({0.5f, 1});
    bar->Rect().SetSizeDelta({-20, 50});
    EXPECT_EQ(panel->Rect().WorldRect(), (Rect{75, 467, 600, 400}));
    EXPECT_EQ(bar->Rect().WorldRect(), (Rect{85, 817, 580, 50}));
    panel->Rect().SetLocalScale({2, 2});
    EXPECT_EQ(bar->Rect().WorldRect(), (Rect{-205, 967, 1160, 100}));  // scaled about the panel's pivot
    bar->Rect().SetWorldPosition({375, 667});
    EXPECT_NEAR(bar->Rect().WorldPosition().x, 375, 1e-3);
    EXPECT_NEAR(bar->Rect().WorldPosition().y, 667, 1e-3);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    Node* holder = Root()->CreateChild("group");
    holder->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Node* t = Box(Root(), "t" + std::to_string(i), {i * 120.0f, 0}, {100, 100});
        Node* mark = Box(t, "mark", {0, 0}, {50, 50});
        auto* toggle = t->AddComponent<Toggle>();
        toggle->graphic = mark->Ref();
        toggle->group = holder->Ref();
        toggles.push_back(toggle);
    }
    std::vector<bool> changes;
    toggles[0]->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_TRUE(input.Click(toggles[0]->GetNode()));
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[0]->GetNode()->Find<Image>("mark")->Enabled());
    EXPECT_TRUE(input.Click(toggles[0]->GetNode()));  // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(input.Click(toggles[2]->GetNode()));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[0]->GetNode()->Find<Image>("mark")->Enabled());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(holder->GetComponent<ToggleGroup>()->ActiveToggle(), toggles[2]);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ACopiedButtonKeepsNoListenersOfTheOriginal) {
    Node* row = Box(Root(), "row", {0, 0}, {100, 100});
    int clicks = 0;
    row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Node* copy = Root()->AddChild(row->Clone());
    copy->Rect().SetAnchoredPosition({200, 0});
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.ListenerCount(), 0u);
    EXPECT_TRUE(input.Click(copy));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(input.Click(row));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndClamps) {
    Node* s = Box(Root(), "slider", {100, 100}, {400, 20});
    Node* fill = Box(s, "fill", {0, 0}, {0, 0});
    Node* handle = Box(s, "handle", {0, 0}, {40, 40});
    handle->Rect().SetPivot({0.5f, 0.5f});
    auto* slider = s->AddComponent<Slider>();
    slider->fillRect = fill->Ref();
    slider->handleRect = handle->Ref();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    input.PointerDown({200, 110});        // a quarter along
    EXPECT_FLOAT_EQ(slider->Value(), 3);  // 2.5 in whole numbers rounds up
    input.PointerMove({900, 110});        // past the end
    input.PointerUp({900, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_FLOAT_EQ(fill->Rect().AnchorMax().x, 1.0f);
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(fill->Rect().WorldRect().w, 200);
    EXPECT_EQ(handle->Rect().WorldRect(), (Rect{280, 90, 40, 40}));  // centred on the value
    EXPECT_EQ(values, (std::vector<float>{3, 10, 5}));
}

TEST_F(WidgetTest, InputFieldTypesChineseDeletesByCharacterAndKeepsTheLimit) {
    Node* f = Box(Root(), "input", {0, 0}, {400, 80});
    Node* label = Box(f, "txt", {0, 0}, {400, 80}, false);
    label->AddComponent<Text>();
    Node* hint = Box(f, "hint", {0, 0}, {400, 80}, false);
    hint->AddComponent<Text>()->text = "请输入";
    auto* field = f->AddComponent<InputField>();
    field->textComponent = label->Ref();
    field->placeholder = hint->Ref();
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    input.TextInput("ignored");  // nothing selected yet
    ASSERT_TRUE(input.Type(f, "兑换a"));
    EXPECT_TRUE(field->IsFocused());
    scene.Update(0.016f);
    EXPECT_EQ(label->GetComponent<Text>()->text, "兑换a");
    EXPECT_FALSE(hint->ActiveSelf());
    input.TextInput("码码码");
    EXPECT_EQ(field->GetText(), "兑换a码");
    input.Backspace();
    input.Backspace();
    EXPECT_EQ(field->GetText(), "兑换");
    Rect caret;
    EXPECT_TRUE(field->CaretRect(caret));
    EXPECT_NEAR(caret.x, 56, 1e-3);  // after two 28-wide characters
    input.PointerDown({600, 600});   // a press elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "兑换");
}

class ScrollTest : public WidgetTest {
  protected:
    ScrollTest() {
        view = Box(Root(), "list", {100, 100}, {300, 400});
        view->AddComponent<RectMask2D>();
        content = view->CreateChild("content");
        content->Rect().SetAnchorMin({0, 1});
        content->Rect().SetAnchorMax({1, 1});
        content->Rect().SetPivot({0.5f, 1});
        content->Rect().SetSizeDelta({0, 0});
        auto* vlg = content->AddComponent<VerticalLayoutGroup>();
        vlg->spacing = 10;
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            Node* row = content->CreateChild("row_" + std::to_string(i));
            row->Rect().SetSizeDelta({300, 90});
            row->AddComponent<Image>();
        }
        scroll = view->AddComponent<ScrollView>();
        scroll->content = content->Ref();
        scroll->inertia = false;
        LayoutSystem::Run(*Root());
    }
    Node* view;
    Node* content;
    ScrollView* scroll;
};

TEST_F(ScrollTest, LayoutStacksRowsAndTheFitterSizesTheContent) {
    EXPECT_FLOAT_EQ(content->Rect().Size().y, 10 * 90 + 9 * 10);
    EXPECT_EQ(content->Find("row_0")->Rect().WorldRect(), (Rect{100, 410, 300, 90}));
    EXPECT_EQ(content->Find("row_1")->Rect().WorldRect(), (Rect{100, 310, 300, 90}));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollTest, DragAndWheelScrollWithinBounds) {
    // row_5 starts below the view: masked, so not hit.
    EXPECT_NE(input.Raycast({200, 150}).front(), content->Find("row_5"));
    input.PointerDown({200, 300});
    input.PointerMove({200, 400});
    input.PointerMove({200, 500});
    input.PointerUp({200, 500});
    EXPECT_NEAR(content->Rect().WorldRect().Max().y, 500 + 200, 1e-3);  // moved up by 200
    input.Wheel({200, 300}, {0, 1});                                    // wheel up: back towards the top
    EXPECT_NEAR(content->Rect().WorldRect().Max().y, 500 + 140, 1e-3);
    for (int i = 0; i < 50; ++i) input.Wheel({200, 300}, {0, -1});
    EXPECT_NEAR(content->Rect().WorldRect().Min().y, 100, 1e-3);  // bottom edge meets the view's
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-5);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->Rect().WorldRect().Max().y, 500, 1e-3);
}

TEST_F(WidgetTest, SizeFitterOnTextsGrowsDownWhenWrappedAndSidewaysWhenNot) {
    Node* para = Box(Root(), "para", {0, 0}, {100, 10}, false);
    auto* t = para->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "一二三四五六七";  // 140 wide: two lines at width 100
    para->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    Node* tag = Box(Root(), "tag", {0, 0}, {10, 10}, false);
    tag->AddComponent<Text>()->text = "<size=40>大</size>ab";
    auto* fit = tag->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = FitMode::PreferredSize;
    LayoutSystem::Run(*Root());
    EXPECT_EQ(para->Rect().Size(), (Vec2{100, 40}));
    EXPECT_EQ(tag->Rect().Size(), (Vec2{68, 40}));  // 40 + 2 x 14, one line
    t->text += "八九十一二";
    LayoutSystem::Run(*Root());
    EXPECT_EQ(para->Rect().Size(), (Vec2{100, 60}));
}

TEST_F(WidgetTest, HorizontalGroupCentresItsRowAndSkipsHiddenChildren) {
    Node* bar = Box(Root(), "bar", {0, 0}, {400, 200}, false);
    auto* h = bar->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding = {10, 0, 0, 0};
    h->childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 4; ++i) bar->CreateChild("c" + std::to_string(i))->Rect().SetSizeDelta({100, 50});
    bar->Find("c1")->SetActive(false);
    LayoutSystem::Run(*bar);
    // Three visible: 320 wide, centred in the 390 left after the padding.
    EXPECT_EQ(bar->Find("c0")->Rect().WorldRect(), (Rect{45, 75, 100, 50}));
    EXPECT_EQ(bar->Find("c2")->Rect().WorldRect(), (Rect{155, 75, 100, 50}));
    EXPECT_EQ(bar->Find("c3")->Rect().WorldRect(), (Rect{265, 75, 100, 50}));
    EXPECT_EQ(h->PreferredSize(), (Vec2{330, 50}));
}

TEST_F(WidgetTest, GridFillsFromTheLowerLeftCorner) {
    Node* board = Box(Root(), "board", {0, 0}, {676, 676}, false);
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->cellSize = {160, 160};
    grid->cellSpacing = {12, 12};
    grid->startCorner = GridCorner::LowerLeft;
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 4;
    for (int i = 0; i < 16; ++i)
        board->CreateChild("grid_" + std::to_string(i % 4) + "_" + std::to_string(i / 4));
    LayoutSystem::Run(*board);
    EXPECT_EQ(board->Find("grid_0_0")->Rect().WorldRect(), (Rect{0, 0, 160, 160}));
    EXPECT_EQ(board->Find("grid_1_0")->Rect().WorldRect(), (Rect{172, 0, 160, 160}));
    EXPECT_EQ(board->Find("grid_1_2")->Rect().WorldRect(), (Rect{172, 344, 160, 160}));
    EXPECT_EQ(board->Find("grid_3_3")->Rect().WorldRect(), (Rect{516, 516, 160, 160}));
}

TEST_F(WidgetTest, DrawListOrderClipsAndGroupAlpha) {
    Node* panel = Box(Root(), "panel", {0, 1134}, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    panel->AddComponent<RectMask2D>();
    Node* label = Box(panel, "label", {10, 10}, {100, 50}, false);
    label->AddComponent<Text>()->text = "文字";
    Box(Root(), "hidden", {0, 0}, {10, 10})->SetActive(false);
    Box(Root(), "top", {0, 0}, {10, 10});
    DrawList list;
    DrawListBuilder::Build(*canvas, list);
    using K = DrawCommand::Kind;
    ASSERT_EQ(list.commands.size(), 5u);
    EXPECT_EQ(list.commands[0].kind, K::Image);
    EXPECT_EQ(list.commands[0].rect, (Rect{0, 0, 200, 200}));  // y flipped: top of the canvas
    EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.5f);
    EXPECT_EQ(list.commands[1].kind, K::PushClip);
    EXPECT_EQ(list.commands[2].kind, K::Text);
    EXPECT_EQ(list.commands[2].rect, (Rect{10, 140, 100, 50}));
    EXPECT_FLOAT_EQ(list.commands[2].multiply.a, 0.5f);
    ASSERT_NE(list.commands[2].layout, nullptr);
    EXPECT_EQ(list.commands[2].layout->runs.at(0).text, "文字");
    EXPECT_EQ(list.commands[3].kind, K::PopClip);
    EXPECT_FALSE(list.commands[3].hasClip);
    EXPECT_EQ(list.commands[4].node->Name(), "top");
}

}  // namespace
}  // namespace lc::engine
