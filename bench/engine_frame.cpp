// One frame of a 300-node screen: component updates, tweens, layout and the draw list; busy
// (pulsing cells, 50 changing texts), with one changing text, and still.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace lc::engine;

// A counter that changes its label every frame, like a timer or an HP text.
class Ticker : public Component {
  public:
    Text* label = nullptr;
    bool everyFrame = false;  // a new value each frame, not each tenth of a second

  protected:
    void Update(float dt) override {
        t_ += dt;
        ++frames_;
        const int value = everyFrame ? frames_ % 100 : static_cast<int>(t_ * 10) % 100;
        if (label) label->text = "<color=yellow>" + std::to_string(value) + "</color> 秒";
    }

  private:
    float t_ = 0;
    int frames_ = 0;
};

Node* Add(Node* parent, const std::string& name, Vec2 size) {
    Node* n = parent->CreateChild(name);
    n->Rect().SetSizeDelta(size);
    return n;
}

struct Screen {
    Scene scene;
    Canvas* canvas = nullptr;
    int nodes = 0;

    // `tickers`: rows whose value text counts tenths of seconds (`everyFrame`: frames); `pulse`:
    // cells scaling in a loop.
    explicit Screen(int tickers = 50, bool pulse = true, bool everyFrame = false) {
        Node* c = scene.Root()->CreateChild("Canvas");
        canvas = c->AddComponent<Canvas>();
        canvas->SetScreenSize({750, 1334});
        Node* screen = Add(c, "UIBench", {0, 0});
        screen->Rect().Stretch();
        screen->AddComponent<Image>()->sprite = "SA_UI/bg_deep";
        // A 4 x 4 board with pulsing cells.
        Node* board = Add(screen, "board", {676, 676});
        auto* grid = board->AddComponent<GridLayoutGroup>();
        grid->cellSize = {160, 160};
        grid->cellSpacing = {12, 12};
        grid->startCorner = GridCorner::LowerLeft;
        grid->constraint = GridConstraint::FixedColumnCount;
        grid->constraintCount = 4;
        for (int i = 0; i < 16; ++i) {
            Node* cell =
                Add(board, "grid_" + std::to_string(i % 4) + "_" + std::to_string(i / 4), {160, 160});
            cell->AddComponent<Image>()->sprite = "SA_Battle/yuan-1";
            Node* icon = Add(cell, "icon", {96, 96});
            icon->AddComponent<Image>()->sprite = "SA_Battle/guai-1";
            Node* hp = Add(cell, "txtHp", {140, 40});
            auto* t = hp->AddComponent<Text>();
            t->text = "120/120";
            t->fontSize = 24;
            t->bold = true;
            t->outlineWidth = 2;
            if (pulse && i % 3 == 0)
                Tweens::Scale(cell, 1.1f, 0.3f)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        }
        // A scrolling list of rows with buttons and changing texts.
        Node* list = Add(screen, "list", {700, 500});
        list->AddComponent<Image>();
        list->AddComponent<RectMask2D>();
        Node* content = Add(list, "content", {0, 0});
        content->Rect().SetAnchorMin({0, 1});
        content->Rect().SetAnchorMax({1, 1});
        content->Rect().SetPivot({0.5f, 1});
        content->AddComponent<VerticalLayoutGroup>()->spacing = 8;
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        auto* scroll = list->AddComponent<ScrollView>();
        scroll->content = content->Ref();
        for (int i = 0; i < 50; ++i) {
            Node* row = Add(content, "row_" + std::to_string(i), {680, 90});
            row->AddComponent<Image>()->sprite = "SA_UI/panel_raised";
            Node* name = Add(row, "txtName", {300, 40});
            name->AddComponent<Text>()->text =
                "第" + std::to_string(i + 1) + "件装备：<color=#A259FF>史诗</color>长剑";
            Node* value = Add(row, "txtValue", {120, 40});
            auto* vt = value->AddComponent<Text>();
            vt->text = "0 秒";
            if (i < tickers) {
                auto* ticker = row->AddComponent<Ticker>();
                ticker->label = vt;
                ticker->everyFrame = everyFrame;
            }
            Node* btn = Add(row, "btnUse", {120, 70});
            btn->AddComponent<Image>()->sprite = "SA_UI/btn_primary";
            btn->AddComponent<Button>();
            Node* label = Add(btn, "label", {120, 70});
            label->AddComponent<Text>()->text = "使用";
        }
        nodes = Count(c);
    }

    static int Count(const Node* n) {
        int k = 1;
        for (size_t i = 0; i < n->ChildCount(); ++i) k += Count(n->Child(i));
        return k;
    }

    void Frame(DrawList& out) {
        const float dt = 1.0f / 60;
        scene.Update(dt);
        TweenManager::Instance().Advance(dt, dt);
        LayoutSystem::Run(*canvas->GetNode());
        DrawListBuilder::Build(*canvas, out);
        scene.EndFrame();
    }
};

void RunFrames(benchmark::State& state, Screen& screen) {
    DrawList list;
    screen.Frame(list);  // first frame: Start, first layout of every text
    for (auto _ : state) {
        screen.Frame(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["nodes"] = screen.nodes;
    state.counters["draws"] = static_cast<double>(list.commands.size());
    TweenManager::Instance().KillAll();
}

void BM_Frame300Nodes(benchmark::State& state) {
    Screen screen;
    RunFrames(state, screen);
}
void BM_Frame300NodesOneText(benchmark::State& state) {
    Screen screen(1, false, true);
    RunFrames(state, screen);
}
void BM_Frame300NodesStill(benchmark::State& state) {
    Screen screen(0, false);
    RunFrames(state, screen);
}
BENCHMARK(BM_Frame300Nodes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame300NodesOneText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame300NodesStill)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
