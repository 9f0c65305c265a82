#include "engine/platform/Application.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <mutex>

#include "engine/platform/Log.h"

#ifndef LC_VERSION
#error "LC_VERSION must be defined by the build"
#endif

namespace lc::engine {

namespace {

std::atomic<bool> gQuit{false};
std::mutex gOpenerMutex;
Application::UrlOpener gOpener;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

bool IsUrlChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
    return kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsHostChar(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':';
}

}  // namespace

bool Application::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    for (unsigned char c : url) {
        if (!IsUrlChar(c)) return false;
    }
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == ':' || host.front() == '.') return false;
    for (unsigned char c : host) {
        if (!IsHostChar(c)) return false;  // no user:password@ and no odd hosts
    }
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LC_LOG_WARNING(General, "refused to open the address \"" + std::string(url) +
                                    "\": only http and https addresses open");
        return false;
    }
    std::string text(url);
    UrlOpener opener;
    {
        std::lock_guard<std::mutex> lock(gOpenerMutex);
        opener = gOpener;
    }
    if (opener) return opener(text);
    if (SDL_OpenURL(text.c_str()) != 0) {
        LC_LOG_WARNING(General, "cannot open " + text + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    gOpener = std::move(opener);
}

Application::UrlOpener Application::CurrentUrlOpener() {
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    return gOpener;
}

void Application::RequestQuit() {
    gQuit = true;
}
bool Application::QuitRequested() {
    return gQuit;
}
void Application::ClearQuit() {
    gQuit = false;
}

const char* Application::Version() {
    return LC_VERSION;
}

}  // namespace lc::engine
