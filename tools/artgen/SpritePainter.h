#pragma once

#include <cairo.h>

#include <nlohmann/json.hpp>

#include "GlyphFont.h"
#include "SpriteSpec.h"

namespace lc::artgen {

// Draws one sprite from its layers at twice its size and reduces it 2:1, which
// gives clean edges at the sprite's own size. Layer kinds: rect, circle,
// hexagon, star, polygon, ring, glow, hills, strokes, eye, glyph.
class SpritePainter {
  public:
    explicit SpritePainter(const GlyphFont& font) : font_(font) {}
    // A new ARGB32 surface of the sprite's size; the caller destroys it.
    cairo_surface_t* Paint(const SpriteSpec& spec) const;

  private:
    void PaintLayer(cairo_t* cr, const nlohmann::json& layer, const SpriteSpec& spec) const;
    void PaintGlyph(cairo_t* cr, const nlohmann::json& layer, const SpriteSpec& spec) const;

    const GlyphFont& font_;
};

}  // namespace lc::artgen
