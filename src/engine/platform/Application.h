#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lc::engine {

// Process-wide application services: open an address in the browser, quit, version.
class Application {
  public:
    using UrlOpener = std::function<bool(const std::string&)>;

    // Opens an http or https address in the system browser (SDL_OpenURL, never a shell).
    // Anything else is refused with a log line. True when the address was handed on.
    [[nodiscard]] static bool OpenURL(std::string_view url);
    // http/https, a host, and only characters an address may hold unescaped.
    static bool IsOpenableUrl(std::string_view url);
    // Tests replace the browser; an empty opener restores SDL_OpenURL.
    static void SetUrlOpener(UrlOpener opener);
    static UrlOpener CurrentUrlOpener();

    // Asks the frame loop to stop after the current frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuit();  // tests, or a new run in the same process

    // The project version of the build, e.g. "0.1.0".
    static const char* Version();
};

}  // namespace lc::engine
