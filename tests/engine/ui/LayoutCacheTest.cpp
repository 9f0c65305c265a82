#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace lc::engine {
namespace {

class CountingColumn : public VerticalLayoutGroup {
  public:
    int runs = 0;
    mutable int looks = 0;  // its key described: the pass looked at it
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void Arrange() override {
        ++runs;
        VerticalLayoutGroup::Arrange();
    }

  protected:
    bool AppendSettings(LayoutKey& key) const override {
        ++looks;
        return VerticalLayoutGroup::AppendSettings(key);
    }
};

// The layout pass as it was before it skipped anything: every fitter and group, every time.
void FullLayout(Node& n) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return;
    for (size_t i = 0; i < n.ChildCount(); ++i) FullLayout(*n.Child(i));
    if (auto* f = n.GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->Fit();
}
void FullArrange(Node& n) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return;
    if (auto* g = n.GetComponent<LayoutGroup>(); g && g->Enabled()) g->Arrange();
    for (size_t i = 0; i < n.ChildCount(); ++i) FullArrange(*n.Child(i));
}

// One screen: a column that fits its rows, one row a wrapped text that fits its height, and a
// grid of cells beside it.
struct Screen {
    Node* canvas = nullptr;
    Node* column = nullptr;
    CountingColumn* group = nullptr;
    Text* text = nullptr;
    Node* grid = nullptr;
    std::unique_ptr<Node> spareList;  // made with the screen, attached by a change

    Screen(Scene& scene, const std::string& name) {
        canvas = scene.Root()->CreateChild(name);
        canvas->AddComponent<Canvas>()->SetScreenSize({750, 1334});
        column = canvas->CreateChild("column");
        column->Rect().SetSizeDelta({400, 100});
        group = column->AddComponent<CountingColumn>();
        group->spacing = 10;
        group->padding = {5, 5, 5, 5};
        group->childControlWidth = true;
        column->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i)
            column->CreateChild("row" + std::to_string(i))->Rect().SetSizeDelta({100, 50});
        Node* para = column->Find("row1");
        text = para->AddComponent<Text>();
        text->fontSize = 20;
        text->text = "一二三四五六七八九十一二三四五六七八九十一二三";
        para->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        grid = canvas->CreateChild("grid");
        grid->Rect().SetSizeDelta({330, 400});
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        g->cellSpacing = {10, 10};
        for (int i = 0; i < 5; ++i) grid->CreateChild("cell" + std::to_string(i));
        spareList = std::make_unique<Node>("list");
        spareList->Rect().SetSizeDelta({200, 10});
        spareList->AddComponent<VerticalLayoutGroup>();
        spareList->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        spareList->CreateChild("item")->Rect().SetSizeDelta({50, 40});
    }
};

void CollectRects(const Node& n, std::vector<std::string>& out) {
    if (n.IsDestroyed()) return;
    const Rect r = n.Rect().WorldRect();
    out.push_back(n.Name() + " " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                  std::to_string(r.w) + "x" + std::to_string(r.h));
    for (size_t i = 0; i < n.ChildCount(); ++i) CollectRects(*n.Child(i), out);
}
std::vector<std::string> Rects(const Node& n) {
    std::vector<std::string> out;
    CollectRects(n, out);
    return out;
}

TEST(LayoutOnChange, EachKindOfChangeLaysOutAgainAsAFullPassWould) {
    Scene scene;
    Screen cached(scene, "cached"), full(scene, "full");
    struct Change {
        const char* what;
        std::function<void(Screen&)> apply;
        bool moves;  // the change alters the laid-out picture
    };
    const std::vector<Change> changes = {
        {"column width",
         [](Screen& s) {
             s.column->Rect().SetSizeDelta({300, s.column->Rect().SizeDelta().y});
         },
         true},
        {"text", [](Screen& s) { s.text->text += "四五六七八九十一二三四五六七八九十"; }, true},
        {"text size", [](Screen& s) { s.text->fontSize = 30; }, true},
        {"text size setting", [](Screen&) { Text::SetSizeScale(1.25f); }, true},
        {"row added",
         [](Screen& s) {
             s.column->CreateChild("row3")->Rect().SetSizeDelta({100, 70});
         },
         true},
        {"row removed", [](Screen& s) { s.column->Find("row0")->Destroy(); }, true},
        {"row hidden", [](Screen& s) { s.column->Find("row2")->SetActive(false); }, true},
        {"row shown", [](Screen& s) { s.column->Find("row2")->SetActive(true); }, true},
        {"row order", [](Screen& s) { s.column->Find("row2")->SetAsFirstSibling(); }, true},
        {"row anchors moved by hand",
         [](Screen& s) {
             RectTransform& rt = s.column->Find("row2")->Rect();
             rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
         },
         false},
        {"row height",
         [](Screen& s) {
             s.column->Find("row2")->Rect().SetSizeDelta({s.column->Find("row2")->Rect().SizeDelta().x, 90});
         },
         true},
        {"spacing",
         [](Screen& s) {
             s.group->spacing = 30;
             s.group->LayoutInputsChanged();  // settings are plain fields
         },
         true},
        {"column anchors",
         [](Screen& s) {
             s.column->Rect().SetAnchorMin({0, s.column->Rect().AnchorMin().y});
             s.column->Rect().SetAnchorMax({1, s.column->Rect().AnchorMax().y});
         },
         true},
        {"screen size",
         [](Screen& s) {
             s.canvas->GetComponent<Canvas>()->SetScreenSize({600, 1334});
         },
         true},
        {"cell added", [](Screen& s) { s.grid->CreateChild("cell5"); }, true},
        {"grid narrower",
         [](Screen& s) {
             s.grid->Rect().SetSizeDelta({220, s.grid->Rect().SizeDelta().y});
         },
         true},
        {"cell size",
         [](Screen& s) {
             auto* g = s.grid->GetComponent<GridLayoutGroup>();
             g->cellSize = {90, 90};
             g->LayoutInputsChanged();
         },
         true},
        {"cell hidden", [](Screen& s) { s.grid->Find("cell0")->SetActive(false); }, true},
        // Edits of the groups and fitters themselves, and of the tree around them.
        {"grid hidden", [](Screen& s) { s.grid->SetActive(false); }, false},
        {"a group added to a row",  // while the grid is hidden
         [](Screen& s) {
             Node* row = s.column->Find("row2");
             row->CreateChild("a")->Rect().SetSizeDelta({30, 30});
             row->CreateChild("b")->Rect().SetSizeDelta({30, 30});
             row->AddComponent<VerticalLayoutGroup>();
         },
         true},
        {"grid shown and its cells bigger",
         [](Screen& s) {
             s.grid->SetActive(true);
             auto* g = s.grid->GetComponent<GridLayoutGroup>();
             g->cellSize = {120, 90};
             g->LayoutInputsChanged();
         },
         true},
        {"a fitted list made earlier attached", [](Screen& s) { s.canvas->AddChild(std::move(s.spareList)); },
         true},
        {"grid moved into the column", [](Screen& s) { s.grid->SetParent(s.column); }, true},
        {"column's fitter destroyed",
         [](Screen& s) { s.column->GetComponent<ContentSizeFitter>()->Destroy(); }, false},
        {"the list's group disabled",
         [](Screen& s) { s.canvas->Find("list")->GetComponent<VerticalLayoutGroup>()->SetEnabled(false); },
         false},
    };
    // A change may take a second pass to settle (new widths re-wrap a text); each step starts
    // from a settled screen, so a step the cache wrongly skips shows.
    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            LayoutSystem::Run(*cached.canvas);
            FullLayout(*full.canvas);
            FullArrange(*full.canvas);
        }
    };
    settle();
    for (const Change& c : changes) {
        const std::vector<std::string> before = Rects(*full.canvas);
        c.apply(cached);
        c.apply(full);
        scene.EndFrame();
        settle();
        const std::vector<std::string> want = Rects(*full.canvas);
        std::vector<std::string> got = Rects(*cached.canvas);
        got.front() = want.front();  // the two canvases differ by name only
        EXPECT_EQ(got, want) << c.what;
        if (c.moves) {
            EXPECT_NE(want, before) << c.what << ": the case does not test anything";
        }
    }
    Text::SetSizeScale(1.0f);
}

TEST(LayoutOnChange, AStillScreenIsNotArrangedAgain) {
    Scene scene;
    Screen s(scene, "screen");
    // The rows' new widths re-wrap the text, whose new height moves the rows: two passes settle it.
    for (int i = 0; i < 3; ++i) LayoutSystem::Run(*scene.Root());
    const int runs = s.group->runs;
    EXPECT_GE(runs, 1);
    for (int i = 0; i < 3; ++i) LayoutSystem::Run(*scene.Root());
    EXPECT_EQ(s.group->runs, runs);
    s.text->text = "短";
    LayoutSystem::Run(*scene.Root());
    EXPECT_GT(s.group->runs, runs);  // the row's new height moves the rows below it
}

// Only groups something was marked on are looked at: a still frame, a moved or scaled node
// outside the column, or a change elsewhere do not describe the column's key again.
TEST(LayoutOnChange, OnlyMarkedGroupsAreLookedAt) {
    Scene scene;
    Screen s(scene, "screen");
    for (int i = 0; i < 3; ++i) LayoutSystem::Run(*scene.Root());
    const int looks = s.group->looks;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool looked;
    };
    const std::vector<Step> steps = {
        {"still", [] {}, false},
        {"a cell moved",
         [&] {
             s.grid->Find("cell1")->Rect().SetAnchoredPosition({3, 4});
         },
         false},
        {"the column scaled",
         [&] {
             s.column->Rect().SetLocalScale({2, 2});
         },
         false},
        {"the same size set again", [&] { s.column->Rect().SetSizeDelta(s.column->Rect().SizeDelta()); },
         false},
        {"a row moved",
         [&] {
             s.column->Find("row0")->Rect().SetAnchoredPosition({1, 1});
         },
         true},
        // The column's fitter reads its parent's size, and the column's group through it.
        {"the canvas resized",
         [&] {
             s.canvas->GetComponent<Canvas>()->SetScreenSize({700, 1334});
         },
         true},
        {"the column stretched, then the canvas resized",
         [&] {
             s.column->Rect().SetAnchors({0, 0}, {1, 1});
             LayoutSystem::Run(*scene.Root());
             s.canvas->GetComponent<Canvas>()->SetScreenSize({650, 1334});
         },
         true},
    };
    int before = looks;
    for (const Step& step : steps) {
        step.act();
        LayoutSystem::Run(*scene.Root());
        if (step.looked) {
            EXPECT_GT(s.group->looks, before) << step.what;
        } else {
            EXPECT_EQ(s.group->looks, before) << step.what;
        }
        before = s.group->looks;
    }
}

TEST(LayoutOnChange, ACopyLaysItselfOut) {
    Scene scene;
    Screen s(scene, "screen");
    LayoutSystem::Run(*scene.Root());
    auto copy = s.column->Clone();
    copy->Rect().SetSizeDelta({200, copy->Rect().SizeDelta().y});
    Node* placed = s.canvas->AddChild(std::move(copy));
    LayoutSystem::Run(*scene.Root());
    EXPECT_EQ(placed->Find("row0")->Rect().Size().x, 190);
    EXPECT_EQ(s.column->Find("row0")->Rect().Size().x, 390);
}

TEST(LayoutOnChange, SubtreeCountsOfGroupsAndFittersFollowTheTree) {
    Scene scene;
    Node* root = scene.Root();
    Node* a = root->CreateChild("a");
    Node* b = root->CreateChild("b");
    auto tree = std::make_unique<Node>("tree");
    auto* fitter = tree->AddComponent<ContentSizeFitter>();
    Node* list = tree->CreateChild("list");
    list->AddComponent<VerticalLayoutGroup>();
    Node* placed = a->AddChild(std::move(tree));
    EXPECT_EQ(root->LayoutComponentCount(), 2);
    EXPECT_EQ(a->LayoutComponentCount(), 2);
    placed->SetParent(b);
    EXPECT_EQ(a->LayoutComponentCount(), 0);
    EXPECT_EQ(b->LayoutComponentCount(), 2);
    b->AddChild(placed->Clone());
    EXPECT_EQ(b->LayoutComponentCount(), 4);
    fitter->Destroy();
    scene.EndFrame();
    EXPECT_EQ(b->LayoutComponentCount(), 3);
    list->Destroy();
    scene.EndFrame();
    EXPECT_EQ(placed->LayoutComponentCount(), 0);
    EXPECT_EQ(root->LayoutComponentCount(), 2);  // the copy's
}

// A button on an image under a canvas group; each step changes one thing the tint shows, and
// the tint follows at once: no frame polls it.
TEST(ButtonTint, FollowsPressedInteractableGroupsAndColours) {
    Scene scene;
    Node* panel = scene.Root()->CreateChild("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    Node* inner = panel->CreateChild("inner");
    Node* node = inner->CreateChild("button");
    auto* image = node->AddComponent<Image>();
    auto* button = node->AddComponent<Button>();
    Node* icon = node->CreateChild("icon");
    auto* iconImage = icon->AddComponent<Image>();
    PointerEvent e;
    const Color normal = button->Colors().normal, pressed = button->Colors().pressed,
                disabled = button->Colors().disabled;
    const Color red{1, 0, 0, 1};
    struct Step {
        const char* what;
        std::function<void()> act;
        Color want;
    };
    const std::vector<Step> steps = {
        {"start", [] {}, normal},
        {"pressed", [&] { button->OnPointerDown(e); }, pressed},
        {"not interactable while pressed", [&] { button->SetInteractable(false); }, disabled},
        {"interactable again", [&] { button->SetInteractable(true); }, pressed},
        {"released", [&] { button->OnPointerUp(e); }, normal},
        {"group refuses", [&] { group->SetInteractable(false); }, disabled},
        {"group faded", [&] { group->alpha = 0.5f; }, disabled},  // alpha multiplies in when drawn
        {"group disabled", [&] { group->SetEnabled(false); }, normal},
        {"group enabled", [&] { group->SetEnabled(true); }, disabled},
        {"inner group ignores its parents",
         [&] { inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, normal},
        {"inner group removed", [&] { inner->GetComponent<CanvasGroup>()->Destroy(); }, disabled},
        {"moved out of the group", [&] { node->SetParent(scene.Root()); }, normal},
        {"normal colour",
         [&] {
             button->SetColors({red, pressed, disabled});
         },
         red},
    };
    scene.Update(0.016f);
    EXPECT_EQ(node->UpdateComponentCount(), 0) << "a button is not visited each frame";
    for (const Step& s : steps) {
        s.act();
        scene.EndFrame();  // a destroyed group goes here
        EXPECT_EQ(image->tint, s.want) << s.what;
    }
    button->SetInteractable(false);
    button->SetTargetGraphic(icon->Ref());  // the tint moves to the other graphic
    EXPECT_EQ(iconImage->tint, disabled);
    EXPECT_EQ(image->tint, red) << "the graphic left behind shows the normal tint";
}

}  // namespace
}  // namespace lc::engine
