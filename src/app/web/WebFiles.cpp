#include "app/web/WebFiles.h"

#include <emscripten.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "core/MainThreadQueue.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/UserFiles.h"

// The page script's side (src/platform-web/lc_web_library.js).
extern "C" {
int lc_web_download(const char* path, const char* name);
int lc_web_pick_file(const char* folder, int id);
int lc_web_clipboard_write(const char* text);
void lc_web_clipboard_read(int id);
}

namespace lc::app {

namespace {

// Answers still to come from the page, by the number it was given.
int gNextId = 1;
std::map<int, std::function<void()>> gPicks;
std::map<int, engine::Clipboard::Received> gReads;
std::optional<std::string> gLastText;  // the last text copied or pasted here

bool Download(const std::filesystem::path& file) {
    if (!lc_web_download(file.c_str(), file.filename().c_str())) return false;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return true;
}

void Pick(const std::filesystem::path& folder, std::function<void()> done) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const int id = gNextId++;
    gPicks[id] = std::move(done);
    if (!lc_web_pick_file(folder.c_str(), id)) gPicks.erase(id);
}

bool Write(const std::string& text) {
    gLastText = text;
    return lc_web_clipboard_write(text.c_str()) != 0;
}

void Read(engine::Clipboard::Received done) {
    const int id = gNextId++;
    gReads[id] = std::move(done);
    lc_web_clipboard_read(id);
}

}  // namespace

void WebFiles::Install() {
    engine::UserFiles::SetBackend(Download, Pick);
    engine::Clipboard::SetBackend(Write, [] { return gLastText; });
    engine::Clipboard::SetRequester(Read);
}

void WebFiles::Uninstall() {
    engine::UserFiles::SetBackend({}, {});
    engine::Clipboard::SetBackend({}, {});
    engine::Clipboard::SetRequester({});
    gPicks.clear();
    gReads.clear();
}

}  // namespace lc::app

extern "C" {
// The picked file is in its folder now (named by path): the game goes on in the next frame and
// the copy goes away after, so IndexedDB never keeps it.
EMSCRIPTEN_KEEPALIVE void lc_web_file_picked(int id, const char* path) {
    auto it = lc::app::gPicks.find(id);
    if (it == lc::app::gPicks.end()) return;
    auto done = std::move(it->second);
    lc::app::gPicks.erase(it);
    std::filesystem::path file(path);
    lc::MainThreadQueue::QueueOnMainThread([done = std::move(done), file] {
        if (done) done();
        std::error_code ec;
        std::filesystem::remove(file, ec);
    });
}

// The clipboard's text, or null when the browser gave none (refused, empty, not text).
EMSCRIPTEN_KEEPALIVE void lc_web_clipboard_text(int id, const char* text) {
    auto it = lc::app::gReads.find(id);
    if (it == lc::app::gReads.end()) return;
    auto done = std::move(it->second);
    lc::app::gReads.erase(it);
    std::optional<std::string> value;
    if (text) value = lc::app::gLastText = std::string(text);
    lc::MainThreadQueue::QueueOnMainThread([done = std::move(done), value] {
        if (done) done(value);
    });
}
}
