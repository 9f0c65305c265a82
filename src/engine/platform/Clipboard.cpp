#include "engine/platform/Clipboard.h"

#include <mutex>

namespace lc::engine {

namespace {

std::mutex gMutex;
Clipboard::Setter gSetter;
Clipboard::Getter gGetter;
std::optional<std::string> gHeld;
Clipboard::Requester gRequester;

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gSetter) return gSetter(text);
    gHeld = text;
    return true;
}

std::optional<std::string> Clipboard::GetText() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gGetter) return gGetter();
    return gHeld;
}

void Clipboard::RequestText(Received done) {
    Requester requester;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        requester = gRequester;
    }
    if (requester) {
        requester(std::move(done));
        return;
    }
    if (done) done(GetText());
}

void Clipboard::SetRequester(Requester requester) {
    std::lock_guard<std::mutex> lock(gMutex);
    gRequester = std::move(requester);
}

void Clipboard::SetBackend(Setter setter, Getter getter) {
    std::lock_guard<std::mutex> lock(gMutex);
    gSetter = std::move(setter);
    gGetter = std::move(getter);
    gHeld.reset();
}

Clipboard::State Clipboard::Current() {
    std::lock_guard<std::mutex> lock(gMutex);
    return {gSetter, gGetter, gRequester, gHeld};
}

void Clipboard::Restore(State state) {
    std::lock_guard<std::mutex> lock(gMutex);
    gSetter = std::move(state.setter);
    gGetter = std::move(state.getter);
    gRequester = std::move(state.requester);
    gHeld = std::move(state.held);
}

}  // namespace lc::engine
