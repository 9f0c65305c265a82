#pragma once

namespace lc::app {

// The page's side of the files and the clipboard the player moves a profile with: an offered
// file is downloaded (and leaves the data folder, which IndexedDB would otherwise keep), a file
// brought in comes from the page's file picker, and the transfer code goes through the
// browser's clipboard.
class WebFiles {
  public:
    static void Install();
    static void Uninstall();
};

}  // namespace lc::app
