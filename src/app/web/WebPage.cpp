#include "app/web/WebPage.h"

#include <emscripten.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/web/WebFiles.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PrefsStore.h"

// The page script's side (src/platform-web/lc_web_library.js).
extern "C" {
void lc_web_save_data_folder(void);
int lc_web_take_save_result(char* detail, int size);
void lc_web_show_message(const char* text);
void lc_web_mark_first_frame(void);
}

namespace lc::app {

namespace {

// On the heap: main() returns while the browser still calls the frames.
std::unique_ptr<GameSession> session;

// Answers of lc_web_take_save_result.
constexpr int kNoNews = 0, kSaved = 1, kQuotaFull = 2;

bool failing = false;  // the last write-back failed: one prompt until one succeeds
bool firstFrame = true;

void SaveAfterFlush() {
    lc_web_save_data_folder();
}

}  // namespace

int WebPage::Run(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(1, argv);
    cl.seed = CommandLine::Parse(argc, argv).seed;
    session = std::make_unique<GameSession>(cl);
    if (!session->Begin()) {
        lc_web_show_message(session->StartError().c_str());
        const int code = session->ExitCode();
        session.reset();
        return code;
    }
    engine::PrefsStore::Instance().SetFlushedListener(SaveAfterFlush);
    WebFiles::Install();
    // 0: at the display's own rate (requestAnimationFrame); the game paces nothing itself.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

void WebPage::Frame() {
    CheckSaved();
    if (!session->Step()) {
        Stop();
        return;
    }
    if (firstFrame) lc_web_mark_first_frame();  // the page's load time is measured up to here
    firstFrame = false;
}

void WebPage::CheckSaved() {
    char detail[256] = {};
    const int result = lc_web_take_save_result(detail, sizeof detail);
    if (result == kNoNews) return;
    if (result == kSaved) {
        failing = false;
        return;
    }
    if (failing) return;
    failing = true;
    using Store = engine::PrefsStore;
    Store::Instance().ReportWriteFailure(
        {result == kQuotaFull ? Store::WriteCause::DiskFull : Store::WriteCause::Other,
         engine::Paths::DataFolder(), detail});
}

void WebPage::Stop() {
    emscripten_cancel_main_loop();
    WebFiles::Uninstall();
    const int code = session->End();
    session.reset();
    engine::Log::Info("the game has ended (" + std::to_string(code) + ")");
    lc_web_show_message(code == 0 ? "The game has ended."
                                  : "The game has ended; the last changes were not saved.");
}

void WebPage::OnHidden() {
    // The tab may never come back: keep what is held now. A failed flush needs nothing here: the
    // store hands it to the save-failure prompt itself.
    if (session && engine::PrefsStore::Instance().IsOpen())
        static_cast<void>(engine::PrefsStore::Instance().Flush());
}

void WebPage::OnClosing() {
    if (!session) return;
    emscripten_cancel_main_loop();
    WebFiles::Uninstall();
    session->CloseStore();
    session.reset();
}

}  // namespace lc::app

extern "C" {
EMSCRIPTEN_KEEPALIVE void lc_web_page_hidden(void) {
    lc::app::WebPage::OnHidden();
}
EMSCRIPTEN_KEEPALIVE void lc_web_page_closing(void) {
    lc::app::WebPage::OnClosing();
}
}
