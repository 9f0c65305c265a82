#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lc::engine {

// Developer windows drawn with an immediate-mode toolkit over the game: components add a
// drawing pass while they are active, and the window's frame runs every pass once between the
// toolkit's new frame and its render. The passes call the toolkit directly.
class ImmediateGui {
  public:
    using Pass = std::function<void()>;

    static int Add(Pass pass);
    static void Remove(int id);
    static bool Any() { return !passes_.empty(); }
    static void RunAll();

    // Characters beyond ASCII that the passes draw (the font holds only what is asked for),
    // and the font's pixel size. The generation changes with either, so the font is rebuilt.
    static void RequestGlyphs(std::string_view utf8);
    static void SetFontPixels(int pixels);
    static const std::string& Glyphs() { return glyphs_; }
    static int FontPixels() { return fontPixels_; }
    static unsigned FontGeneration() { return fontGeneration_; }

  private:
    static inline std::vector<std::pair<int, Pass>> passes_;
    static inline int nextId_ = 1;
    static inline std::string glyphs_;
    static inline int fontPixels_ = 24;
    static inline unsigned fontGeneration_ = 0;
};

}  // namespace lc::engine
