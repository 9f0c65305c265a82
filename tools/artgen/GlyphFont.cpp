#include "GlyphFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace lc::artgen {

GlyphFont::GlyphFont(const std::filesystem::path& file, int faceIndex) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType did not start");
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), faceIndex, &face) != 0) {
        FT_Done_FreeType(lib);
        throw std::runtime_error("cannot open font " + file.string());
    }
    face_ = face;
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo may keep scaled fonts after we let go; the FreeType face must outlive them.
    static cairo_user_data_key_t key;
    cairo_font_face_set_user_data(cairoFace_, &key, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
}

GlyphFont::~GlyphFont() {
    cairo_font_face_destroy(cairoFace_);  // the library stays: faces cairo still caches need it
}

}  // namespace lc::artgen
