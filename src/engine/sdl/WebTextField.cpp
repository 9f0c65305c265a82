#include "engine/sdl/WebTextField.h"

#include <algorithm>
#include <array>

#include "engine/input/InputSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The value is only ever read as a string (input.value) and handed over as UTF-8 bytes: what a
// player types never reaches the page or the game as mark-up.
EM_JS(void, lc_web_field_show, (int x, int y, int w, int h, const char* value, int limit), {
    if (Module.lcTextField) Module.lcTextField.show(x, y, w, h, UTF8ToString(value), limit);
});
EM_JS(void, lc_web_field_hide, (), {
    if (Module.lcTextField) Module.lcTextField.hide();
});
EM_JS(int, lc_web_field_value, (char* buffer, int size), {
    if (!Module.lcTextField) return -1;
    return stringToUTF8(Module.lcTextField.value(), buffer, size);
});
EM_JS(int, lc_web_field_take_submit, (),
      { return Module.lcTextField && Module.lcTextField.takeSubmit() ? 1 : 0; });
#endif

namespace lc::engine {

bool WebTextField::InBrowser() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

void WebTextField::Show(const SDL_Rect& points, const std::string& value, int characterLimit) {
#ifdef __EMSCRIPTEN__
    lc_web_field_show(points.x, points.y, points.w, points.h, value.c_str(), characterLimit);
#else
    (void)points, (void)value, (void)characterLimit;
#endif
}

void WebTextField::Hide() {
#ifdef __EMSCRIPTEN__
    lc_web_field_hide();
#endif
}

void WebTextField::Poll(InputSystem& input) {
#ifdef __EMSCRIPTEN__
    std::array<char, 1024> buffer{};
    if (lc_web_field_value(buffer.data(), static_cast<int>(buffer.size())) < 0) return;
    Apply(input, buffer.data(), lc_web_field_take_submit() != 0);
#else
    (void)input;
#endif
}

void WebTextField::Apply(InputSystem& input, std::string value, bool submitted) {
    Node* selected = input.Selected();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->IsFocused()) return;
    std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });  // one line only
    field->SetText(std::move(value));
    if (submitted) input.Submit();
}

}  // namespace lc::engine
