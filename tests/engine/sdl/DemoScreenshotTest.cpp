#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Paths.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace lc::engine {
namespace {

// The demo template drawn headless, as `layercrawl --headless --screenshot` does.
class DemoScreen {
  public:
    Scene scene;
    Canvas* canvas = nullptr;
    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<SceneRenderer> renderer;

    bool Open(int w, int h, std::string* error) {
        AtlasSpriteCatalog::Install();
        SdlTextMeasurer::Install();
        surface = OffscreenSurface::Create(w, h, error);
        if (!surface) return false;
        renderer = std::make_unique<SceneRenderer>(surface->Renderer());
        Node* canvasNode = scene.Root()->CreateChild("Canvas");
        canvas = canvasNode->AddComponent<Canvas>();
        std::vector<std::string> errors;
        auto demo =
            Template::Load(Paths::ResourceRoot() / "ui/UIDemo.json", errors, SpriteCatalog::Current());
        if (!demo) {
            for (const auto& e : errors) *error += e + "\n";
            return false;
        }
        canvasNode->AddChild(demo->Instantiate());
        SceneRenderer::FitCanvas(*canvas, w, h);
        scene.Update(1.0f / 60);
        LayoutSystem::Run(*canvasNode);
        return true;
    }
    void Draw() { renderer->DrawFrame(*canvas, *surface); }
};

struct Size {
    int w, h;
};

TEST(DemoScreenshot, IsDrawnAtThePhoneSizes) {
    for (Size size : {Size{750, 1334}, Size{1080, 2340}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        DemoScreen demo;
        std::string error;
        ASSERT_TRUE(demo.Open(size.w, size.h, &error)) << error;
        demo.Draw();
        std::string file = std::string(LC_BINARY_DIR) + "/test-output/demo_" + std::to_string(size.w) + "x" +
                           std::to_string(size.h) + ".png";
        ASSERT_EQ(demo.surface->SavePng(file), "");
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(png);
        EXPECT_EQ(rgba->w, size.w);
        EXPECT_EQ(rgba->h, size.h);
        // Not blank: many colours (sprites, gradients, anti-aliased glyphs) across the picture.
        std::set<Uint32> colours;
        for (int y = 0; y < rgba->h; y += 3) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; x += 3) colours.insert(row[x]);
        }
        EXPECT_GT(colours.size(), 500u);
        SDL_FreeSurface(rgba);
    }
}

TEST(DemoScreenshot, StaticDemoRasterisesNoTextOnTheSecondFrame) {
    DemoScreen demo;
    std::string error;
    ASSERT_TRUE(demo.Open(750, 1334, &error)) << error;
    demo.Draw();
    long long first = demo.renderer->Texts().RasterCount();
    EXPECT_GT(first, 10);
    demo.Draw();
    EXPECT_EQ(demo.renderer->Texts().RasterCount(), first);
}

}  // namespace
}  // namespace lc::engine
