#pragma once

namespace lc::engine {

// The window's clipboard behind engine::Clipboard (SDL's clipboard needs its video system).
class SdlClipboard {
  public:
    static void Install();
    static void Uninstall();
};

}  // namespace lc::engine
