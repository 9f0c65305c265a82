#pragma once

#include <cairo.h>

#include <filesystem>

namespace lc::artgen {

// One face of a font collection as a cairo font face (FreeType under it).
class GlyphFont {
  public:
    GlyphFont(const std::filesystem::path& file, int faceIndex);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    cairo_font_face_t* Face() const { return cairoFace_; }

  private:
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    cairo_font_face_t* cairoFace_ = nullptr;
};

}  // namespace lc::artgen
