#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/platform/Clipboard.h"

namespace lc::engine {

void SdlClipboard::Install() {
    Clipboard::SetBackend([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
                          []() -> std::optional<std::string> {
                              if (!SDL_HasClipboardText()) return std::nullopt;
                              char* text = SDL_GetClipboardText();
                              std::optional<std::string> out;
                              if (text) out = std::string(text);
                              SDL_free(text);
                              return out;
                          });
}

void SdlClipboard::Uninstall() {
    Clipboard::SetBackend({}, {});
}

}  // namespace lc::engine
