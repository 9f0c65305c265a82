#pragma once

#include <filesystem>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace lc::engine {

// One opened SDL_ttf face per weight, sized and outlined on each Get (TTF_SetFontSize,
// TTF_SetFontOutline) instead of a face per size: each face of the CJK collection holds
// megabytes. The game's face is Noto Sans CJK SC, the third face (index 2) of the Noto CJK
// collections.
class FontCache {
  public:
    static constexpr int kFaceIndex = 2;
    static constexpr int kOpenSize = 28;  // a face opened only to check it exists
    static constexpr const char* kRegularFile = "NotoSansCJK-Regular.ttc";
    static constexpr const char* kBoldFile = "NotoSansCJK-Bold.ttc";

    static FontCache& Instance();
    ~FontCache();

    // The face of that weight set to this size and outline, valid until the next Get; nullptr
    // when the font file cannot be opened (the reason is logged once and kept in Error()).
    TTF_Font* Get(int pixelSize, bool bold, int outlinePx = 0);
    // Faces opened so far (at most one per weight).
    int OpenFaceCount() const;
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
    struct Face;
    // The weight's face, opened at `pixelSize` on first use; nullptr (logged once) when it cannot be.
    Face* Open(bool bold, int pixelSize);

    struct Face {
        TTF_Font* font = nullptr;
        bool tried = false;
        int size = 0, outline = 0;
    };

    std::filesystem::path regular_, bold_;
    Face faces_[2];  // regular, bold
    std::string error_;
    bool reported_ = false;
};

}  // namespace lc::engine
