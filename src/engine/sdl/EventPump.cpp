#include "engine/sdl/EventPump.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/sdl/GameWindow.h"
#include "engine/sdl/WebTextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace lc::engine {

namespace {
constexpr float kWheelStep = 60.0f;  // canvas units per wheel notch
constexpr int kFingerIdBase = 1;     // pointer 0 is the mouse
}  // namespace

Vec2 EventPump::PixelToCanvas(const Canvas& canvas, const SDL_Rect& vp, float px, float py) {
    return canvas.ScreenToCanvas(Vec2{px - vp.x, py - vp.y});
}

// The field's rectangle in window points.
SDL_Rect EventPump::FieldPoints(const Node& field, const Canvas& canvas, const SDL_Rect& vp) const {
    Rect r = field.Rect().WorldRect();
    Vec2 topLeft = canvas.CanvasToScreen({r.x, r.y + r.h});
    float ppp = window_.PixelsPerPoint();
    return SDL_Rect{int((vp.x + topLeft.x) / ppp), int((vp.y + topLeft.y) / ppp),
                    int(r.w * canvas.ScaleFactor() / ppp), int(r.h * canvas.ScaleFactor() / ppp)};
}

// The input method's candidate window opens beside the field, not at a corner of the screen; in
// the browser the page's own input goes over the field.
void EventPump::StartTextInput(const Node& field, const Canvas* canvas, const SDL_Rect& vp) {
    if (canvas) {
        SDL_Rect points = FieldPoints(field, *canvas, vp);
        SDL_SetTextInputRect(&points);
        if (WebTextField::InBrowser()) {
            const auto* input = field.GetComponent<InputField>();
            WebTextField::Show(points, input ? input->GetText() : std::string(),
                               input ? input->characterLimit : 0);
        }
    }
    SDL_StartTextInput();
}

bool EventPump::Pump(InputSystem& input, Canvas* canvas, const SDL_Rect& viewport) {
    // Only ask the platform for text (IME, on-screen keyboard) while a field is selected.
    if (input.WantsTextInput() != textInputOn_) {
        textInputOn_ = input.WantsTextInput();
        if (textInputOn_) {
            StartTextInput(*input.Selected(), canvas, viewport);
        } else {
            SDL_StopTextInput();
            WebTextField::Hide();
        }
    }
    if (textInputOn_) WebTextField::Poll(input);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        if (LosesPicture(e)) pictureLost_ = true;
        if (filter_ && filter_(e)) continue;
        if (canvas) Handle(e, input, *canvas, viewport);
    }
    return !closed_;
}

// The window may show garbage until the next present: a still frame must be drawn again.
bool EventPump::LosesPicture(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

bool EventPump::TakePictureLost() {
    const bool lost = pictureLost_;
    pictureLost_ = false;
    return lost;
}

void EventPump::WaitForEvent(double seconds) {
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000.0)));
}

void EventPump::Handle(const SDL_Event& e, InputSystem& input, const Canvas& canvas, const SDL_Rect& vp) {
    float ppp = window_.PixelsPerPoint();
    auto mouseAt = [&](int x, int y) { return PixelToCanvas(canvas, vp, x * ppp, y * ppp); };
    auto fingerAt = [&](float x, float y) {
        return PixelToCanvas(canvas, vp, x * window_.PixelWidth(), y * window_.PixelHeight());
    };
    int fingerId = kFingerIdBase + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.PointerDown(mouse_ = mouseAt(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.PointerMove(mouse_ = mouseAt(e.motion.x, e.motion.y), 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.PointerUp(mouse_ = mouseAt(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(mouse_, Vec2{0, e.wheel.preciseY * kWheelStep});
            break;
        case SDL_FINGERDOWN:
            input.PointerDown(fingerAt(e.tfinger.x, e.tfinger.y), fingerId);
            break;
        case SDL_FINGERMOTION:
            input.PointerMove(fingerAt(e.tfinger.x, e.tfinger.y), fingerId);
            break;
        case SDL_FINGERUP:
            input.PointerUp(fingerAt(e.tfinger.x, e.tfinger.y), fingerId);
            break;
        case SDL_TEXTINPUT:
            input.TextInput(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.Submit();
            break;
        default:
            break;
    }
}

}  // namespace lc::engine
