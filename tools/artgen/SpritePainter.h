#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>

#include "GlyphFont.h"
#include "PictureLibrary.h"
#include "SpriteSpec.h"

namespace lc::artgen {

// Draws one sprite from its layers at twice its size and reduces it 2:1, which
// gives clean edges at the sprite's own size. Layer kinds: rect, circle,
// hexagon, star, polygon, ring, glow, hills, strokes, eye, glyph, and
// pictures (a layer with "emoji" or "icon") drawn from the vector sets.
class SpritePainter {
  public:
    SpritePainter(const GlyphFont& font, const PictureLibrary& pictures) : font_(font), pictures_(pictures) {}
    // A new ARGB32 surface of the sprite's size; the caller destroys it.
    cairo_surface_t* Paint(const SpriteSpec& spec) const;

  private:
    void PaintLayer(cairo_t* cr, const nlohmann::json& layer, const SpriteSpec& spec) const;
    void PaintGlyph(cairo_t* cr, const nlohmann::json& layer, const SpriteSpec& spec) const;
    void PaintPicture(cairo_t* cr, const nlohmann::json& layer, const SpriteSpec& spec) const;

    const GlyphFont& font_;
    const PictureLibrary& pictures_;
};

}  // namespace lc::artgen
