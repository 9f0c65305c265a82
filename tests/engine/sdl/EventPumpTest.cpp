#include "engine/sdl/EventPump.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/WebTextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace lc::engine {
namespace {

// A 450 x 800 window (dummy driver) with a button over the lower left quarter of the canvas.
class EventPumpTest : public ::testing::Test {
  protected:
    std::unique_ptr<GameWindow> window;
    Scene scene;
    Canvas* canvas = nullptr;
    InputSystem input;
    int clicks = 0;

    void SetUp() override {
        std::string error;
        window = GameWindow::Open(WindowOptions{}, &error);
        ASSERT_TRUE(window) << error;
        Node* cn = scene.Root()->CreateChild("Canvas");
        canvas = cn->AddComponent<Canvas>();
        SceneRenderer::FitCanvas(*canvas, window->PixelWidth(), window->PixelHeight());
        Node* b = cn->CreateChild("btn");
        b->Rect().SetAnchorMin({0, 0});
        b->Rect().SetAnchorMax({0.5f, 0.5f});
        b->Rect().SetSizeDelta({0, 0});
        b->AddComponent<Image>();
        b->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        scene.Update(0.016f);
        input.SetCanvas(canvas);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = 0;
        SDL_PushEvent(&e);
    }
    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    bool Pump() {
        if (!pump) pump = std::make_unique<EventPump>(*window);
        SDL_Rect vp{0, 0, window->PixelWidth(), window->PixelHeight()};
        return pump->Pump(input, canvas, vp);
    }
    std::unique_ptr<EventPump> pump;
};

TEST_F(EventPumpTest, MouseAndFingerPressesClick) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 750);  // lower left: on the button
    PushMouse(SDL_MOUSEBUTTONUP, 50, 750);
    EXPECT_TRUE(Pump());
    EXPECT_EQ(clicks, 1);
    PushMouse(SDL_MOUSEBUTTONDOWN, 400, 50);  // upper right: nothing there
    PushMouse(SDL_MOUSEBUTTONUP, 400, 50);
    Pump();
    EXPECT_EQ(clicks, 1);
    PushFinger(SDL_FINGERDOWN, 0.2f, 0.9f);
    PushFinger(SDL_FINGERUP, 0.2f, 0.9f);
    Pump();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventPumpTest, WindowPixelsMapToCanvasUnits) {
    SDL_Rect vp{0, 0, 450, 800};
    Vec2 topLeft = EventPump::PixelToCanvas(*canvas, vp, 0, 0);
    Vec2 bottomRight = EventPump::PixelToCanvas(*canvas, vp, 450, 800);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, canvas->CanvasSize().y, 1e-3);
    EXPECT_NEAR(bottomRight.x, canvas->CanvasSize().x, 1e-3);
    EXPECT_NEAR(bottomRight.y, 0, 1e-3);
    SDL_Rect bars{100, 0, 450, 800};  // a letterboxed viewport starts at its bar
    EXPECT_NEAR(EventPump::PixelToCanvas(*canvas, bars, 100, 800).x, 0, 1e-3);
}

TEST_F(EventPumpTest, TypedTextReachesTheSelectedField) {
    Node* n = canvas->GetNode()->CreateChild("input");
    n->Rect().SetAnchors({0.75f, 0.75f}, {0.75f, 0.75f});
    n->AddComponent<Image>();
    auto* field = n->AddComponent<InputField>();
    scene.Update(0.016f);
    std::string why;
    ASSERT_TRUE(input.Click(n, &why)) << why;  // a click selects the field
    ASSERT_EQ(input.Selected(), n);
    Pump();
    EXPECT_TRUE(SDL_IsTextInputActive());  // the platform's text input runs only while a field is selected
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "勇者");
    SDL_PushEvent(&e);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&back);
    Pump();
    EXPECT_EQ(field->GetText(), "勇");
    input.Select(nullptr);
    Pump();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// What the page's input holds replaces the field's text as plain text (mark-up stays
// characters, line breaks go, the limit holds); Enter ends the edit; an unselected or unfocused
// field is left alone.
TEST_F(EventPumpTest, ThePagesTextFieldValueReachesTheFieldAsText) {
    Node* n = canvas->GetNode()->CreateChild("input");
    n->Rect().SetAnchors({0.75f, 0.75f}, {0.75f, 0.75f});
    n->AddComponent<Image>();
    Node* label = n->CreateChild("text");
    auto* text = label->AddComponent<Text>();
    auto* field = n->AddComponent<InputField>();
    field->textComponent = label->Ref();
    field->characterLimit = 12;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    scene.Update(0.016f);
    WebTextField::Apply(input, "NOT SELECTED", false);
    EXPECT_EQ(field->GetText(), "");
    std::string why;
    ASSERT_TRUE(input.Click(n, &why)) << why;
    struct Case {
        const char* value;
        const char* shown;
    };
    const Case cases[] = {{"ab<b>c</b>", "ab<b>c</b>"},
                          {"勇者\nA\rB", "勇者AB"},
                          {"<color=red>1234567890", "<color=red>1"},
                          {"", ""},
                          {"GIFT2024", "GIFT2024"}};
    for (const Case& c : cases) {
        WebTextField::Apply(input, c.value, false);
        scene.Update(0.016f);
        EXPECT_EQ(field->GetText(), c.shown) << c.value;
        EXPECT_EQ(text->text, c.shown) << c.value;
        EXPECT_FALSE(text->richText) << c.value;
    }
    EXPECT_EQ(ended, "");
    WebTextField::Apply(input, "CODE1", true);
    EXPECT_EQ(ended, "CODE1");
    EXPECT_EQ(input.Selected(), nullptr);
    EXPECT_FALSE(field->IsFocused());
    WebTextField::Apply(input, "LATE", false);
    EXPECT_EQ(field->GetText(), "CODE1");
}

TEST_F(EventPumpTest, ClosingTheWindowEndsThePump) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(Pump());
}

}  // namespace
}  // namespace lc::engine
