#pragma once

namespace lc::app {

// The game as a web page. The browser owns the loop: main() starts the session and returns,
// and the browser calls a frame at each display refresh. The data folder is the page's copy
// of IndexedDB (loaded before main() by the page script): it is written back after every flush
// of the store, when the tab is hidden and when the page goes away.
class WebPage {
  public:
    // main() of the page: 0 once the loop runs, else the start's exit code (the page shows why).
    // Of the arguments (the page's address gives them) only --seed is taken.
    static int Run(int argc, char** argv);

    // Page events (the page script calls them).
    static void OnHidden();
    static void OnClosing();

  private:
    static void Frame();
    // What the last write-back of the data folder said, into the save-failure prompt.
    static void CheckSaved();
    static void Stop();
};

}  // namespace lc::app
