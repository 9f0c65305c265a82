#include "engine/sdl/SceneRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/platform/GameTime.h"
#include "engine/res/AtlasRegistry.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/FontCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace lc::engine {
namespace {

struct Rgba {
    Uint8 r, g, b, a;
};

// A scene with a 750 x 1334 canvas drawn by the software renderer.
class SceneRendererTest : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lc_render_test_" + std::to_string(::getpid()));
    Scene scene;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<SceneRenderer> renderer;

    void SetUp() override {
        WriteSlicedAtlas();
        AtlasSpriteCatalog::Install();
        SdlTextMeasurer::Install();
        canvasNode = scene.Root()->CreateChild("Canvas");
        canvas = canvasNode->AddComponent<Canvas>();
        Resize(750, 1334);
    }
    void TearDown() override {
        AtlasRegistry::Instance().SetFolder({});
        std::filesystem::remove_all(dir);
    }
    void Resize(int w, int h) {
        std::string error;
        surface = OffscreenSurface::Create(w, h, &error);
        ASSERT_TRUE(surface) << error;
        renderer = std::make_unique<SceneRenderer>(surface->Renderer());
    }
    // 30 x 30 sprite: a 10 px red frame around a green centre, sliced at 10 px.
    void WriteSlicedAtlas() {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "SA_T.json")
            << R"({"name":"SA_T","width":30,"height":30,"sprites":{"frame":{"x":0,"y":0,"w":30,"h":30,"border":[10,10,10,10]}}})";
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_Rect inner{10, 10, 10, 10};
        SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        IMG_SavePNG(s, (dir / "SA_T.png").string().c_str());
        SDL_FreeSurface(s);
        AtlasRegistry::Instance().SetFolder(dir);
    }
    // A node with its lower left corner at (x, y) in canvas units (y up), w x h big.
    Node* Place(Node* parent, const std::string& name, float x, float y, float w, float h) {
        Node* n = parent->CreateChild(name);
        n->Rect().SetAnchors({0, 0}, {0, 0});
        n->Rect().SetPivot({0, 0});
        n->Rect().SetAnchoredPosition({x, y});
        n->Rect().SetSizeDelta({w, h});
        return n;
    }
    Image* Solid(Node* n, Color c) {
        auto* img = n->AddComponent<Image>();
        img->color = c;
        return img;
    }
    void Draw() { renderer->DrawFrame(*canvas, *surface); }
    // Pixel at canvas point (x, y), y up.
    Rgba At(float x, float y) {
        Vec2 p = canvas->CanvasToScreen({x, y});
        SDL_Surface* px = surface->Pixels();
        int ix = std::clamp(int(p.x), 0, px->w - 1), iy = std::clamp(int(p.y), 0, px->h - 1);
        auto* row = static_cast<Uint8*>(px->pixels) + iy * px->pitch + ix * 4;
        return {row[0], row[1], row[2], row[3]};
    }
    static bool IsBackground(Rgba c) { return c.r == 0x14 && c.g == 0x1A && c.b == 0x2E; }
};

TEST_F(SceneRendererTest, StaticScreenRasterisesTextOnlyOnce) {
    Node* t = Place(canvasNode, "title", 50, 1000, 650, 200);
    auto* text = t->AddComponent<Text>();
    text->text = "<color=red>第一层</color> 勇者 <b>出发</b>";
    text->fontSize = 44;
    text->outlineWidth = 2;
    Draw();
    long long first = renderer->Texts().RasterCount();
    EXPECT_GE(first, 3);  // three runs: red, plain, bold
    Draw();
    EXPECT_EQ(renderer->Texts().RasterCount(), first);
    // A fade changes alpha only: still no rasterisation.
    t->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Draw();
    EXPECT_EQ(renderer->Texts().RasterCount(), first);
    text->text = "第二层";
    Draw();
    EXPECT_EQ(renderer->Texts().RasterCount(), first + 1);
}

TEST_F(SceneRendererTest, TextShowsGlyphsInTheRunColour) {
    Node* t = Place(canvasNode, "t", 100, 600, 500, 100);
    auto* text = t->AddComponent<Text>();
    text->text = "<color=#FF0000>层层层层</color>";
    text->fontSize = 60;
    Draw();
    int red = 0;
    for (float x = 100; x < 400; x += 2) {
        for (float y = 600; y < 700; y += 2) {
            Rgba c = At(x, y);
            if (c.r > 200 && c.g < 60 && c.b < 60) ++red;
        }
    }
    EXPECT_GT(red, 100) << "no red glyph pixels: the font or the colour mark-up is not applied";
}

TEST_F(SceneRendererTest, MiddleCentredTextSitsInTheMiddle) {
    for (const char* glyphs : {"开始游戏", "HEHE"}) {
        SCOPED_TRACE(glyphs);
        Node* box = Place(canvasNode, "box", 100, 500, 400, 200);
        auto* text = box->AddComponent<Text>();
        text->text = std::string("<color=#FF0000>") + glyphs + "</color>";
        text->fontSize = 100;
        text->alignment = TextAnchor::MiddleCenter;
        Draw();
        float top = -1, bottom = -1;
        for (float y = 699; y > 500; y -= 1) {
            bool ink = false;
            for (float x = 100; x < 500 && !ink; x += 1) {
                Rgba c = At(x, y);
                ink = c.r > 160 && c.g < 80;
            }
            if (ink && top < 0) top = y;
            if (ink) bottom = y;
        }
        ASSERT_GT(top, 0);
        EXPECT_NEAR((top + bottom) / 2, 600, 4) << "ink from " << bottom << " to " << top;
        box->Destroy();
        scene.EndFrame();
    }
}

TEST_F(SceneRendererTest, SolidImagesTintsAndGroupAlpha) {
    Solid(Place(canvasNode, "a", 0, 0, 200, 200), Color{1, 1, 1, 1});
    Node* faded = Place(canvasNode, "b", 300, 0, 200, 200);
    Solid(faded, Color{1, 1, 1, 1});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Draw();
    Rgba a = At(100, 100), b = At(400, 100);
    EXPECT_EQ(a.r, 255);
    EXPECT_NEAR(b.r, (255 + 0x14) / 2.0, 3);
    EXPECT_TRUE(IsBackground(At(250, 100)));
}

// The atlas's decoded pixels are freed once a renderer has its texture; a second renderer (as a
// screenshot makes) decodes them again and draws the same.
TEST_F(SceneRendererTest, NineSliceKeepsTheFrameWidthAfterTheAtlasPixelsAreFreed) {
    Node* n = Place(canvasNode, "panel", 100, 100, 300, 300);
    auto* img = n->AddComponent<Image>();
    img->sprite = "SA_T/frame";
    img->type = ImageType::Sliced;
    SpriteAtlas* atlas = AtlasRegistry::Instance().Atlas("SA_T");
    ASSERT_NE(atlas, nullptr);
    for (int renderers = 1; renderers <= 2; ++renderers) {
        SCOPED_TRACE(renderers);
        if (renderers == 2) Resize(750, 1334);
        Draw();
        EXPECT_FALSE(atlas->HasSurface());
        float s = canvas->ScaleFactor();
        ASSERT_NEAR(s, 1.0f, 1e-4);
        EXPECT_EQ(At(104, 250).r, 255);  // left border, 10 px wide
        EXPECT_EQ(At(250, 396).r, 255);  // top border
        EXPECT_EQ(At(125, 250).g, 255);  // already the centre at 25 px in (stretched it would still be red)
        EXPECT_EQ(At(125, 250).r, 0);
    }
}

TEST_F(SceneRendererTest, LinearAndRadialFills) {
    Image* h = Solid(Place(canvasNode, "h", 0, 0, 200, 100), Color{1, 1, 1, 1});
    h->type = ImageType::Filled;
    h->fillMethod = FillMethod::Horizontal;
    h->fillAmount = 0.5f;
    Image* v = Solid(Place(canvasNode, "v", 300, 0, 100, 200), Color{1, 1, 1, 1});
    v->type = ImageType::Filled;
    v->fillMethod = FillMethod::Vertical;
    v->fillOrigin = 0;  // from the bottom
    v->fillAmount = 0.25f;
    Image* r = Solid(Place(canvasNode, "r", 0, 400, 200, 200), Color{1, 1, 1, 1});
    r->type = ImageType::Filled;
    r->fillMethod = FillMethod::Radial360;
    r->fillOrigin = 2;  // from the top, clockwise: a quarter covers the upper right
    r->fillAmount = 0.25f;
    Draw();
    EXPECT_EQ(At(50, 50).r, 255);
    EXPECT_TRUE(IsBackground(At(150, 50)));
    EXPECT_EQ(At(350, 20).r, 255);
    EXPECT_TRUE(IsBackground(At(350, 100)));
    EXPECT_EQ(At(150, 550).r, 255);           // upper right quadrant
    EXPECT_TRUE(IsBackground(At(50, 550)));   // upper left
    EXPECT_TRUE(IsBackground(At(150, 450)));  // lower right
    EXPECT_TRUE(IsBackground(At(50, 450)));   // lower left
}

TEST_F(SceneRendererTest, MaskClipsChildren) {
    Node* view = Place(canvasNode, "view", 100, 100, 200, 200);
    view->AddComponent<RectMask2D>();
    Solid(Place(view, "content", -100, -100, 600, 600), Color{1, 1, 1, 1});
    Draw();
    EXPECT_EQ(At(200, 200).r, 255);
    EXPECT_TRUE(IsBackground(At(50, 200)));
    EXPECT_TRUE(IsBackground(At(200, 350)));
}

TEST_F(SceneRendererTest, MissingFontIsShownOnScreen) {
    Place(canvasNode, "t", 0, 600, 750, 100)->AddComponent<Text>()->text = "看不见";
    FontCache::Instance().SetFontFiles("/nonexistent/a.ttc", "/nonexistent/b.ttc");
    Draw();
    FontCache::Instance().SetFontFiles({}, {});
    Rgba band = At(5, 667);  // the red band across the middle
    EXPECT_NEAR(band.r, (0xE0 * 230 + 0x14 * 25) / 255.0, 4);
    EXPECT_LT(band.g, 0x60);
}

TEST_F(SceneRendererTest, WideSurfacesAreLetterboxed) {
    SDL_Rect portrait = SceneRenderer::Viewport(1080, 2340, 750, 1334);
    EXPECT_EQ(portrait.w, 1080);
    EXPECT_EQ(portrait.x, 0);
    SDL_Rect wide = SceneRenderer::Viewport(1600, 900, 750, 1334);
    EXPECT_EQ(wide.h, 900);
    EXPECT_EQ(wide.w, 506);
    EXPECT_EQ(wide.x, (1600 - 506) / 2);
    Resize(1600, 900);
    Solid(Place(canvasNode, "full", 0, 0, 5000, 5000), Color{1, 1, 1, 1});
    Draw();
    EXPECT_FLOAT_EQ(canvas->ScreenSize().x, 506);
    SDL_Surface* px = surface->Pixels();
    auto pixel = [&](int x, int y) { return static_cast<Uint8*>(px->pixels)[y * px->pitch + x * 4]; };
    EXPECT_EQ(pixel(10, 450), 0x0D);  // the bar
    EXPECT_EQ(pixel(800, 450), 255);
}

// The focused field's caret is drawn where it sits in the draw order: over its own field, under
// whatever is drawn after it.
TEST_F(SceneRendererTest, TheCaretShowsOverItsFieldAndUnderWhatComesAfter) {
    Node* fieldNode = Place(canvasNode, "field", 100, 600, 400, 60);
    Solid(fieldNode, Color{0, 0, 1, 1});
    Node* label = Place(fieldNode, "txt", 0, 0, 400, 60);
    label->AddComponent<Text>()->text = "";
    auto* field = fieldNode->AddComponent<InputField>();
    field->textComponent = label->Ref();
    field->caretColor = Color{1, 1, 0, 1};
    InputSystem input(canvas);
    PointerEvent e;
    e.system = &input;
    field->OnPointerClick(e);
    Rect caret;
    ASSERT_TRUE(field->CaretRect(caret));
    const float x = caret.x + caret.w / 2, y = caret.y + caret.h / 2;
    Draw();
    Rgba c = At(x, y);
    EXPECT_TRUE(c.r > 200 && c.g > 200 && c.b < 60) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    Solid(Place(canvasNode, "popup", 0, 500, 750, 300), Color{0, 1, 0, 1});
    Draw();
    c = At(x, y);
    EXPECT_TRUE(c.r < 60 && c.g > 200 && c.b < 60) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// A still picture is not drawn again; each kind of visible change is, and a change too small to
// move an edge by a pixel waits until the changes add up to one.
TEST_F(SceneRendererTest, StillFramesAreSkippedAndEveryVisibleChangeIsDrawn) {
    Node* box = Place(canvasNode, "box", 100, 100, 200, 100);
    Image* img = Solid(box, Color{1, 0, 0, 1});
    Node* frame = Place(canvasNode, "frame", 400, 100, 90, 90);
    auto* sliced = frame->AddComponent<Image>();
    sliced->sprite = "SA_T/frame";
    sliced->type = ImageType::Sliced;
    Node* view = Place(canvasNode, "view", 100, 400, 300, 300);
    view->AddComponent<RectMask2D>();
    Solid(Place(view, "content", 0, 0, 600, 600), Color{0, 0, 1, 1});
    Node* title = Place(canvasNode, "title", 50, 900, 650, 100);
    auto* text = title->AddComponent<Text>();
    text->text = "第一层";
    text->fontSize = 40;
    Node* fieldNode = Place(canvasNode, "field", 50, 1100, 400, 60);
    Node* label = Place(fieldNode, "txt", 0, 0, 400, 60);
    label->AddComponent<Text>()->text = "";
    auto* field = fieldNode->AddComponent<InputField>();
    field->textComponent = label->Ref();

    EXPECT_TRUE(renderer->DrawFrameIfChanged(*canvas, *surface));
    EXPECT_FALSE(renderer->DrawFrameIfChanged(*canvas, *surface));
    InputSystem input(canvas);
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool drawn;
    };
    const Case cases[] = {
        {"a fifth of a pixel to the right",
         [&] {
             box->Rect().SetAnchoredPosition(
                 {box->Rect().AnchoredPosition().x + (0.2f), box->Rect().AnchoredPosition().y});
         },
         false},
        {"past the next pixel",
         [&] {
             box->Rect().SetAnchoredPosition(
                 {box->Rect().AnchoredPosition().x + (0.4f), box->Rect().AnchoredPosition().y});
         },
         true},
        {"wider",
         [&] {
             box->Rect().SetSizeDelta({box->Rect().SizeDelta().x + (1), box->Rect().SizeDelta().y});
         },
         true},
        {"colour",
         [&] {
             img->color = Color{0, 1, 0, 1};
         },
         true},
        {"same colour again",
         [&] {
             img->color = Color{0, 1, 0, 1};
         },
         false},
        {"group alpha", [&] { box->AddComponent<CanvasGroup>()->alpha = 0.5f; }, true},
        {"rotation", [&] { box->Rect().SetLocalRotation(10); }, true},
        {"scale",
         [&] {
             frame->Rect().SetLocalScale({1.5f, 1.5f});
         },
         true},
        {"sprite", [&] { img->sprite = "SA_T/frame"; }, true},
        {"fill",
         [&] {
             img->type = ImageType::Filled;
             img->fillAmount = 0.5f;
         },
         true},
        {"hidden", [&] { frame->SetActive(false); }, true},
        {"mask moved",
         [&] {
             view->Rect().SetSizeDelta({view->Rect().SizeDelta().x, view->Rect().SizeDelta().y - (50)});
         },
         true},
        {"text", [&] { text->text = "第二层"; }, true},
        {"same text", [&] { text->text = "第二层"; }, false},
        {"text colour",
         [&] {
             text->color = Color{1, 1, 0, 1};
         },
         true},
        {"outline", [&] { text->outlineWidth = 2; }, true},
        {"text size", [&] { text->fontSize = 44; }, true},
        {"caret shows",
         [&] {
             PointerEvent e;
             e.system = &input;
             field->OnPointerClick(e);
         },
         true},
        {"caret blinks off", [&] { GameTime::Advance(0.6); }, true},
        {"caret stays off", [&] { GameTime::Advance(0.1); }, false},
        {"caret blinks on", [&] { GameTime::Advance(0.5); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(renderer->DrawFrameIfChanged(*canvas, *surface), c.drawn);
        EXPECT_FALSE(renderer->DrawFrameIfChanged(*canvas, *surface));
    }
    renderer->Invalidate();
    EXPECT_TRUE(renderer->DrawFrameIfChanged(*canvas, *surface));
}

}  // namespace
}  // namespace lc::engine
