// Drawing a whole screen with the software renderer into a 750 x 1334 picture.
#include <benchmark/benchmark.h>

#include "engine/platform/Paths.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"

namespace {

using namespace lc::engine;

// About 300 nodes: a background, 20 list rows of panel + icon + two texts + bar
// under a header, like a busy lobby list.
void BuildScreen(Node* canvasNode) {
    auto place = [](Node* parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = parent->CreateChild(name);
        n->Rect().SetAnchors({0, 0}, {0, 0});
        n->Rect().SetPivot({0, 0});
        n->Rect().SetAnchoredPosition({x, y});
        n->Rect().SetSizeDelta({w, h});
        return n;
    };
    Node* screen = place(canvasNode, "UIBench", 0, 0, 750, 1334);
    screen->AddComponent<Image>()->color = Color{0.08f, 0.1f, 0.18f, 1};
    Node* title = place(screen, "title", 24, 1220, 702, 80);
    auto* t = title->AddComponent<Text>();
    t->text = "<b>装备列表</b> <color=yellow>第 3 层</color>";
    t->fontSize = 44;
    for (int i = 0; i < 20; ++i) {
        Node* row = place(screen, "row_" + std::to_string(i), 24, 1140 - i * 56.0f, 702, 52);
        row->AddComponent<Image>()->color = Color{0.12f, 0.15f, 0.26f, 1};
        for (int k = 0; k < 10; ++k) {
            Node* cell = place(row, "c" + std::to_string(k), 4 + k * 70.0f, 4, 64, 44);
            cell->AddComponent<Image>()->color = Color{0.16f, 0.19f, 0.31f, 1};
            if (k == 0) {
                auto* label = place(cell, "label", 0, 0, 64, 44)->AddComponent<Text>();
                label->text = "剑 " + std::to_string(i);
                label->fontSize = 22;
                label->outlineWidth = 2;
            }
        }
        auto* bar = place(row, "bar", 600, 8, 96, 12)->AddComponent<Image>();
        bar->type = ImageType::Filled;
        bar->fillAmount = (i % 10) / 10.0f;
        bar->color = Color{0.89f, 0.34f, 0.3f, 1};
    }
}

void BM_DrawStaticScreen(benchmark::State& state) {
    SdlTextMeasurer::Install();
    AtlasSpriteCatalog::Install();
    std::string error;
    auto surface = OffscreenSurface::Create(750, 1334, &error);
    if (!surface) {
        state.SkipWithError(error.c_str());
        return;
    }
    Scene scene;
    Node* canvasNode = scene.Root()->CreateChild("Canvas");
    Canvas* canvas = canvasNode->AddComponent<Canvas>();
    BuildScreen(canvasNode);
    SceneRenderer renderer(surface->Renderer());
    renderer.DrawFrame(*canvas, *surface);  // the first frame rasterises the texts
    long long rasters = renderer.Texts().RasterCount();
    for (auto _ : state) {
        renderer.DrawFrame(*canvas, *surface);
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = double(Node::LiveCount());
    state.counters["rasters_after_first"] = double(renderer.Texts().RasterCount() - rasters);
}
BENCHMARK(BM_DrawStaticScreen)->Unit(benchmark::kMillisecond);

// The engine's demo template (panels, sprites, rich text, widgets, scroll list) at a phone size.
void BM_DrawDemoScreen(benchmark::State& state) {
    SdlTextMeasurer::Install();
    AtlasSpriteCatalog::Install();
    int w = int(state.range(0)), h = int(state.range(1));
    std::string error;
    auto surface = OffscreenSurface::Create(w, h, &error);
    std::vector<std::string> errors;
    auto demo = Template::Load(Paths::ResourceRoot() / "ui/UIDemo.json", errors, SpriteCatalog::Current());
    if (!surface || !demo) {
        state.SkipWithError(surface ? "UIDemo.json does not load" : error.c_str());
        return;
    }
    Scene scene;
    Node* canvasNode = scene.Root()->CreateChild("Canvas");
    Canvas* canvas = canvasNode->AddComponent<Canvas>();
    canvasNode->AddChild(demo->Instantiate());
    SceneRenderer::FitCanvas(*canvas, w, h);
    scene.Update(1.0f / 60);
    LayoutSystem::Run(*canvasNode);
    SceneRenderer renderer(surface->Renderer());
    renderer.DrawFrame(*canvas, *surface);
    long long rasters = renderer.Texts().RasterCount();
    for (auto _ : state) {
        renderer.DrawFrame(*canvas, *surface);
        benchmark::ClobberMemory();
    }
    state.counters["rasters_after_first"] = double(renderer.Texts().RasterCount() - rasters);
}
BENCHMARK(BM_DrawDemoScreen)->Args({750, 1334})->Args({1080, 2340})->Unit(benchmark::kMillisecond);

}  // namespace
