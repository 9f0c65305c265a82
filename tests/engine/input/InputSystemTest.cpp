#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace lc::engine {
namespace {

using Log = std::vector<std::string>;

// Records every pointer event it gets as "name:Event".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public LongPressHandler {
  public:
    Recorder(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(PointerEvent&) override { Write("Down"); }
    void OnPointerUp(PointerEvent&) override { Write("Up"); }
    void OnPointerClick(PointerEvent&) override { Write("Click"); }
    void OnPointerEnter(PointerEvent&) override { Write("Enter"); }
    void OnPointerExit(PointerEvent&) override { Write("Exit"); }
    void OnBeginDrag(PointerEvent&) override { Write("BeginDrag"); }
    void OnDrag(PointerEvent& e) override {
        Write("Drag");
        dragged += e.delta;
    }
    void OnEndDrag(PointerEvent&) override { Write("EndDrag"); }
    void OnLongPress(PointerEvent&) override { Write("LongPress"); }
    Vec2 dragged;

  private:
    void Write(const char* e) { log_->push_back(name_ + ":" + e); }
    Log* log_;
    std::string name_;
};

class InputTest : public ::testing::Test {
  protected:
    InputTest() {
        Node* c = scene.Root()->CreateChild("Canvas");
        canvas = c->AddComponent<Canvas>();
        canvas->SetScreenSize({750, 1334});
        input.SetCanvas(canvas);
    }
    // A box with an image at canvas position (x, y) (lower left), size w x h.
    Node* Box(Node* parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = parent->CreateChild(name);
        n->Rect().SetAnchors({0, 0}, {0, 0});
        n->Rect().SetPivot({0, 0});
        n->Rect().SetAnchoredPosition({x, y});
        n->Rect().SetSizeDelta({w, h});
        n->AddComponent<Image>();
        return n;
    }
    Node* Root() { return canvas->GetNode(); }
    Scene scene;
    Canvas* canvas = nullptr;
    InputSystem input;
    Log log;
};

TEST_F(InputTest, RaycastListsFrontToBackAndSkipsWhatCannotBeHit) {
    Node* back = Box(Root(), "back", 0, 0, 400, 400);
    Node* mid = Box(back, "mid", 50, 50, 300, 300);
    Node* front = Box(Root(), "front", 100, 100, 100, 100);
    Node* hidden = Box(Root(), "hidden", 0, 0, 400, 400);
    hidden->SetActive(false);
    Node* ghost = Box(Root(), "ghost", 0, 0, 400, 400);
    ghost->GetComponent<Image>()->raycastTarget = false;
    Node* passThrough = Box(Root(), "passThrough", 0, 0, 400, 400);
    passThrough->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(input.Raycast({150, 150}), (std::vector<Node*>{front, mid, back}));
    EXPECT_EQ(input.Raycast({60, 60}), (std::vector<Node*>{mid, back}));
    EXPECT_TRUE(input.Raycast({500, 500}).empty());
}

TEST_F(InputTest, MaskedChildrenAreOnlyHitInsideTheMask) {
    Node* view = Box(Root(), "view", 0, 0, 200, 200);
    view->AddComponent<RectMask2D>();
    Node* row = Box(view, "row", 0, 150, 200, 100);  // half outside the view
    EXPECT_EQ(input.Raycast({50, 180}).front(), row);
    EXPECT_TRUE(input.Raycast({50, 230}).empty());
}

TEST_F(InputTest, ClickBubblesToTheNearestHandlerAndDragIsNoClick) {
    Node* btn = Box(Root(), "btn", 0, 0, 200, 200);
    btn->AddComponent<Recorder>(&log, "btn");
    Box(btn, "icon", 50, 50, 50, 50);  // hit first, handled by its parent
    input.PointerDown({60, 60});
    input.PointerUp({60, 60});
    EXPECT_EQ(log, (Log{"btn:Enter", "btn:Down", "btn:Up", "btn:Click"}));
    log.clear();
    input.PointerDown({60, 60});
    input.PointerMove({65, 60});  // under the threshold: still a press
    input.PointerMove({90, 60});
    input.PointerMove({100, 80});
    input.PointerUp({100, 80});
    EXPECT_EQ(log, (Log{"btn:Down", "btn:BeginDrag", "btn:Drag", "btn:Drag", "btn:Up", "btn:EndDrag"}));
    EXPECT_EQ(btn->GetComponent<Recorder>()->dragged, (Vec2{35, 20}));
}

TEST_F(InputTest, ReleaseElsewhereIsNoClickAndEnterExitFollowThePointer) {
    Node* a = Box(Root(), "a", 0, 0, 100, 100);
    Node* b = Box(Root(), "b", 200, 0, 100, 100);
    a->AddComponent<Recorder>(&log, "a");
    b->AddComponent<Recorder>(&log, "b");
    input.dragThreshold = 1000;  // no drag: just moving
    input.PointerDown({50, 50});
    input.PointerMove({250, 50});
    input.PointerUp({250, 50});
    EXPECT_EQ(log, (Log{"a:Enter", "a:Down", "a:Exit", "b:Enter", "a:Up"}));
}

TEST_F(InputTest, LongPressFiresOnceAfterTheHoldTime) {
    Node* a = Box(Root(), "a", 0, 0, 100, 100);
    a->AddComponent<Recorder>(&log, "a");
    input.PointerDown({50, 50});
    input.Update(0.3);
    EXPECT_EQ(log.back(), "a:Down");
    input.Update(0.3);
    input.Update(0.3);
    input.PointerUp({50, 50});
    EXPECT_EQ(log, (Log{"a:Enter", "a:Down", "a:LongPress", "a:Up", "a:Click"}));
}

TEST_F(InputTest, ButtonRespectsInteractableAndCanvasGroupAndTintsWhilePressed) {
    Node* n = Box(Root(), "btn", 0, 0, 100, 100);
    auto* button = n->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    input.PointerDown({50, 50});
    scene.Update(0.016f);
    EXPECT_EQ(n->GetComponent<Image>()->tint, button->Colors().pressed);
    input.PointerUp({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(n->GetComponent<Image>()->tint, button->Colors().normal);
    button->SetInteractable(false);
    EXPECT_TRUE(input.Click(n));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    Root()->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_TRUE(input.Click(n));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, ScriptedInputGoesThroughTheRaycast) {
    Node* btn = Box(Root(), "btn", 0, 0, 100, 100);
    btn->AddComponent<Recorder>(&log, "btn");
    Node* label = btn->CreateChild("label");  // no graphic: the press lands on the button
    std::string err;
    EXPECT_TRUE(input.Click(label, &err)) << err;
    EXPECT_EQ(log, (Log{"btn:Enter", "btn:Down", "btn:Up", "btn:Click", "btn:Exit"}));
    Node* cover = Box(Root(), "cover", 0, 0, 300, 300);
    EXPECT_FALSE(input.Click(btn, &err));
    EXPECT_NE(err.find("covered by \"Canvas/cover\""), std::string::npos) << err;
    cover->SetActive(false);
    btn->SetActive(false);
    EXPECT_FALSE(input.Click(btn, &err));
    EXPECT_NE(err.find("not visible"), std::string::npos) << err;
}

TEST_F(InputTest, ScriptedHoldAndDrag) {
    Node* a = Box(Root(), "a", 0, 0, 100, 100);
    Node* target = Box(Root(), "target", 400, 300, 100, 100);
    a->AddComponent<Recorder>(&log, "a");
    ASSERT_TRUE(input.Press(a, 1.0));
    EXPECT_TRUE(input.Busy());
    for (int i = 0; i < 9; ++i) input.Update(0.1);
    EXPECT_TRUE(input.Busy());
    input.Update(0.1);
    EXPECT_FALSE(input.Busy());
    EXPECT_EQ(log, (Log{"a:Enter", "a:Down", "a:LongPress", "a:Up", "a:Click", "a:Exit"}));
    log.clear();
    ASSERT_TRUE(input.Drag(a, target));
    EXPECT_EQ(log.front(), "a:Enter");
    EXPECT_EQ(log[2], "a:BeginDrag");
    EXPECT_EQ(log.back(), "a:EndDrag");
    EXPECT_EQ(a->GetComponent<Recorder>()->dragged, (Vec2{400, 300}));
}

}  // namespace
}  // namespace lc::engine
