#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace lc::engine {

// Opened SDL_ttf fonts by pixel size, weight and outline width. The game's
// face is Noto Sans CJK SC, the third face (index 2) of the Noto CJK collections.
class FontCache {
  public:
    static constexpr int kFaceIndex = 2;
    static constexpr const char* kRegularFile = "NotoSansCJK-Regular.ttc";
    static constexpr const char* kBoldFile = "NotoSansCJK-Bold.ttc";

    static FontCache& Instance();
    ~FontCache();

    // nullptr when the font file cannot be opened; the reason is logged once and kept in Error().
    TTF_Font* Get(int pixelSize, bool bold, int outlinePx = 0);
    // True when the regular face opens.
    bool Available();
    const std::string& Error() const { return error_; }

    // A setting may point at other files; empty paths go back to the search below.
    void SetFontFiles(std::filesystem::path regular, std::filesystem::path bold);
    // The file used for a weight: the setting, else <resource root>/fonts, else the system's Noto folder.
    std::filesystem::path FontFile(bool bold) const;
    // Closes every open font (tests, or before SDL_ttf shuts down).
    void Clear();

  private:
    FontCache() = default;
    bool EnsureTtf();

    std::filesystem::path regular_, bold_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::string error_;
    bool reported_ = false;
};

}  // namespace lc::engine
