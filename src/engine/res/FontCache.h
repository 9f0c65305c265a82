#pragma once

#include <filesystem>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace lc::engine {

// One opened SDL_ttf face per weight, sized and outlined on each Get (TTF_SetFontSize,
// TTF_SetFontOutline) instead of a face per size: each face of the CJK collection holds
// megabytes. The game's face is Noto Sans CJK SC: the build cuts it down to the characters the
// game shows (a one-face file in the resource root); without that file the full system
// collections serve, where it is the third face (index 2).
class FontCache {
  public:
    static constexpr int kSubsetFace = 0;
    static constexpr int kCollectionFace = 2;
    static constexpr int kOpenSize = 28;  // a face opened only to check it exists
    static constexpr const char* kRegularFile = "NotoSansCJKsc-Regular.otf";
    static constexpr const char* kBoldFile = "NotoSansCJKsc-Bold.otf";
    static constexpr const char* kSystemRegularFile = "NotoSansCJK-Regular.ttc";
    static constexpr const char* kSystemBoldFile = "NotoSansCJK-Bold.ttc";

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

    // A setting may point at other files holding the face at `faceIndex`; empty paths go back
    // to the search below.
    void SetFontFiles(std::filesystem::path regular, std::filesystem::path bold, int faceIndex = kSubsetFace);
    // The file used for a weight: the setting, else <resource root>/fonts, else the system's Noto folder.
    std::filesystem::path FontFile(bool bold) const;
    // The face index in FontFile()'s files.
    int FaceIndex() const;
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
    int faceIndex_ = kSubsetFace;
    Face faces_[2];  // regular, bold
    std::string error_;
    bool reported_ = false;
};

}  // namespace lc::engine
