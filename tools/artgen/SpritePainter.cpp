#include "SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "Color.h"
#include "SvgPicture.h"

namespace lc::artgen {

using nlohmann::json;

namespace {
constexpr double kScale = 2.0;  // drawing resolution relative to the sprite
constexpr double kPi = 3.14159265358979323846;

struct Box {
    double x, y, w, h;
};

double Num(const json& layer, const char* key, double fallback) {
    if (!layer.contains(key)) return fallback;
    const json& v = layer.at(key);
    return v.is_string() ? std::stod(v.get<std::string>()) : v.get<double>();
}

bool Flag(const json& layer, const char* key, bool fallback) {
    if (!layer.contains(key)) return fallback;
    const json& v = layer.at(key);
    if (v.is_string()) return v.get<std::string>() == "1" || v.get<std::string>() == "true";
    return v.is_boolean() ? v.get<bool>() : v.get<double>() != 0;
}

Box BoxOf(const json& layer, const SpriteSpec& spec) {
    if (layer.contains("box")) {
        const json& b = layer.at("box");
        auto at = [&](int i) {
            return b.at(i).is_string() ? std::stod(b.at(i).get<std::string>()) : b.at(i).get<double>();
        };
        return {at(0), at(1), at(2), at(3)};
    }
    double inset = Num(layer, "inset", 3);
    return {inset, inset, spec.width - 2 * inset, spec.height - 2 * inset};
}

void SetColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// A point given in box units (0..1).
void BoxPoint(const Box& b, const json& p, double& x, double& y) {
    x = b.x + p.at(0).get<double>() * b.w;
    y = b.y + p.at(1).get<double>() * b.h;
}

void RoundedRectPath(cairo_t* cr, const Box& b, double radius) {
    double r = std::min({radius, b.w / 2, b.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
    cairo_arc(cr, b.x + r, b.y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, const Box& b) {
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void PolygonPath(cairo_t* cr, const Box& b, const json& points) {
    cairo_new_sub_path(cr);
    for (const auto& p : points) {
        double x, y;
        BoxPoint(b, p, x, y);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void HexagonPath(cairo_t* cr, const Box& b) {
    static const json pts = json::parse("[[0.5,0],[1,0.25],[1,0.75],[0.5,1],[0,0.75],[0,0.25]]");
    PolygonPath(cr, b, pts);
}

void StarPath(cairo_t* cr, const Box& b, int points, double inner) {
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2 + b.h * 0.04;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? 0.5 : 0.5 * inner;
        double a = -kPi / 2 + i * kPi / points;
        cairo_line_to(cr, cx + std::cos(a) * r * b.w, cy + std::sin(a) * r * b.h);
    }
    cairo_close_path(cr);
}

void HillsPath(cairo_t* cr, const Box& b, const json& layer) {
    double base = Num(layer, "base", 0.6), amp = Num(layer, "amplitude", 0.12);
    double waves = Num(layer, "waves", 2), phase = Num(layer, "phase", 0);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b.x, b.y + b.h);
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double wave = std::sin((t * waves + phase) * 2 * kPi) * 0.7 +
                      std::sin((t * waves * 2.3 + phase) * 2 * kPi) * 0.3;
        cairo_line_to(cr, b.x + t * b.w, b.y + b.h * (base - amp * wave));
    }
    cairo_line_to(cr, b.x + b.w, b.y + b.h);
    cairo_close_path(cr);
}

using PathFn = std::function<void(cairo_t*)>;

PathFn ShapePath(const std::string& type, const json& layer, const Box& b) {
    if (type == "rect") return [=](cairo_t* cr) { RoundedRectPath(cr, b, Num(layer, "radius", 0)); };
    if (type == "circle") return [=](cairo_t* cr) { EllipsePath(cr, b); };
    if (type == "hexagon") return [=](cairo_t* cr) { HexagonPath(cr, b); };
    if (type == "polygon") return [=](cairo_t* cr) { PolygonPath(cr, b, layer.at("points")); };
    if (type == "hills") return [=](cairo_t* cr) { HillsPath(cr, b, layer); };
    if (type == "star")
        return [=](cairo_t* cr) {
            StarPath(cr, b, static_cast<int>(Num(layer, "points", 5)), Num(layer, "inner", 0.5));
        };
    if (type == "ring")
        return [=](cairo_t* cr) {
            double w = Num(layer, "width", 10);
            EllipsePath(cr, b);
            EllipsePath(cr, {b.x + w, b.y + w, b.w - 2 * w, b.h - 2 * w});
        };
    return nullptr;
}

// Fill colours top and bottom: one colour becomes a soft vertical gradient.
bool FillColors(const json& layer, Color& top, Color& bottom) {
    if (!layer.contains("fill")) return false;
    const json& f = layer.at("fill");
    if (f.is_string() && f.get<std::string>() == "none") return false;
    if (f.is_array()) {
        top = Color::Parse(f.at(0).get<std::string>());
        bottom = Color::Parse(f.at(1).get<std::string>());
        return true;
    }
    Color c = Color::Parse(f.get<std::string>());
    bool flat = Flag(layer, "flat", false);
    top = flat ? c : c.Lighter(0.12);
    bottom = flat ? c : c.Darker(0.14);
    return true;
}

void PaintShape(cairo_t* cr, const json& layer, const Box& b, const PathFn& path) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Color top, bottom;
    bool filled = FillColors(layer, top, bottom);
    double ow = Num(layer, "outlineWidth", 3);
    if (Flag(layer, "shadow", false)) {
        cairo_save(cr);
        cairo_translate(cr, 0, Num(layer, "shadowOffset", 4));
        path(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (filled) {
        path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
        cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (filled && Flag(layer, "highlight", true)) {
        // A light band just inside the outline, fading out by mid-height.
        cairo_save(cr);
        path(cr);
        cairo_clip(cr);
        path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h * 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, Num(layer, "highlightAlpha", 0.35));
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, ow + 6);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
    std::string outline = layer.value("outline", std::string(filled ? "auto" : "none"));
    if (outline != "none" && ow > 0) {
        path(cr);
        SetColor(cr, outline == "auto" ? bottom.Darker(0.45).WithAlpha(std::max(bottom.a, 0.9))
                                       : Color::Parse(outline));
        cairo_set_line_width(cr, ow);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// Light around the inside of a rounded rectangle, strongest at the edge.
void PaintGlow(cairo_t* cr, const json& layer, const Box& b) {
    Color c = Color::Parse(layer.value("color", std::string("#FFFFFF")));
    double radius = Num(layer, "radius", 16), spread = Num(layer, "spread", 22);
    const int rings = 12;
    for (int k = rings; k >= 0; --k) {
        double inset = spread * k / rings;
        double fade = 1.0 - static_cast<double>(k) / rings;
        RoundedRectPath(cr, {b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset},
                        std::max(2.0, radius - inset));
        SetColor(cr, c.WithAlpha(c.a * 0.18 * fade * fade));
        cairo_set_line_width(cr, spread / rings * 2.2);
        cairo_stroke(cr);
    }
    RoundedRectPath(cr, {b.x + 2, b.y + 2, b.w - 4, b.h - 4}, radius);
    SetColor(cr, c);
    cairo_set_line_width(cr, Num(layer, "edge", 4));
    cairo_stroke(cr);
}

// Thick rounded lines (close cross, tick, arrows) with a dark rim.
void PaintStrokes(cairo_t* cr, const json& layer, const Box& b) {
    double width = Num(layer, "width", 10);
    Color c = Color::Parse(layer.value("color", std::string("#FFFFFF")));
    std::string rim = layer.value("outline", std::string("#1A1D2E"));
    auto lines = [&] {
        for (const auto& line : layer.at("lines")) {
            cairo_new_sub_path(cr);
            for (const auto& p : line) {
                double x, y;
                BoxPoint(b, p, x, y);
                cairo_line_to(cr, x, y);
            }
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (rim != "none") {
        lines();
        SetColor(cr, Color::Parse(rim));
        cairo_set_line_width(cr, width + 2 * Num(layer, "outlineWidth", 3));
        cairo_stroke(cr);
    }
    lines();
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void AlmondPath(cairo_t* cr, const Box& b) {
    double cy = b.y + b.h / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, b.x, cy);
    cairo_curve_to(cr, b.x + b.w * 0.25, b.y, b.x + b.w * 0.75, b.y, b.x + b.w, cy);
    cairo_curve_to(cr, b.x + b.w * 0.75, b.y + b.h, b.x + b.w * 0.25, b.y + b.h, b.x, cy);
    cairo_close_path(cr);
}

void PaintEye(cairo_t* cr, const json& layer, const Box& b) {
    Color rim = Color::Parse(layer.value("outline", std::string("#1A1D2E")));
    Color white = Color::Parse(layer.value("color", std::string("#FFFFFF")));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (Flag(layer, "closed", false)) {
        double cy = b.y + b.h * 0.45;
        for (int pass = 0; pass < 2; ++pass) {
            SetColor(cr, pass == 0 ? rim : white);
            cairo_set_line_width(cr, pass == 0 ? 12 : 6);
            cairo_move_to(cr, b.x, cy);
            cairo_curve_to(cr, b.x + b.w * 0.25, cy + b.h * 0.4, b.x + b.w * 0.75, cy + b.h * 0.4, b.x + b.w,
                           cy);
            for (double t : {0.2, 0.5, 0.8}) {
                double x = b.x + b.w * t, y = cy + b.h * (t == 0.5 ? 0.3 : 0.24);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + (t - 0.5) * b.w * 0.2, y + b.h * 0.2);
            }
            cairo_stroke(cr);
        }
        return;
    }
    AlmondPath(cr, b);
    SetColor(cr, white);
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    double r = b.h * 0.3;
    EllipsePath(cr, {b.x + b.w / 2 - r, b.y + b.h / 2 - r, 2 * r, 2 * r});
    SetColor(cr, Color::Parse(layer.value("iris", std::string("#5B8DEF"))));
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    EllipsePath(cr, {b.x + b.w / 2 - r * 0.45, b.y + b.h / 2 - r * 0.45, r * 0.9, r * 0.9});
    SetColor(cr, rim);
    cairo_fill(cr);
    EllipsePath(cr, {b.x + b.w / 2 + r * 0.15, b.y + b.h / 2 - r * 0.55, r * 0.35, r * 0.35});
    SetColor(cr, white);
    cairo_fill(cr);
}

// 2:1 box filter on premultiplied pixels.
cairo_surface_t* Reduce(cairo_surface_t* big, int w, int h) {
    cairo_surface_flush(big);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const unsigned char* src = cairo_image_surface_get_data(big);
    unsigned char* dst = cairo_image_surface_get_data(out);
    int sstride = cairo_image_surface_get_stride(big), dstride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto* a = reinterpret_cast<const uint32_t*>(src + (2 * y) * sstride) + 2 * x;
            const auto* b = reinterpret_cast<const uint32_t*>(src + (2 * y + 1) * sstride) + 2 * x;
            uint32_t px = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t sum = ((a[0] >> shift) & 0xFF) + ((a[1] >> shift) & 0xFF) +
                               ((b[0] >> shift) & 0xFF) + ((b[1] >> shift) & 0xFF);
                px |= ((sum + 2) / 4) << shift;
            }
            reinterpret_cast<uint32_t*>(dst + y * dstride)[x] = px;
        }
    cairo_surface_mark_dirty(out);
    return out;
}
}  // namespace

cairo_surface_t* SpritePainter::Paint(const SpriteSpec& spec) const {
    cairo_surface_t* big = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(spec.width * kScale), static_cast<int>(spec.height * kScale));
    cairo_t* cr = cairo_create(big);
    cairo_scale(cr, kScale, kScale);
    for (const auto& layer : spec.layers) {
        try {
            PaintLayer(cr, layer, spec);
        } catch (const std::exception& e) {
            cairo_destroy(cr);
            cairo_surface_destroy(big);
            throw std::runtime_error("sprite '" + spec.name + "': " + e.what());
        }
    }
    cairo_destroy(cr);
    cairo_surface_t* out = Reduce(big, spec.width, spec.height);
    cairo_surface_destroy(big);
    return out;
}

void SpritePainter::PaintLayer(cairo_t* cr, const json& layer, const SpriteSpec& spec) const {
    const bool picture = layer.contains("emoji") || layer.contains("icon");
    const std::string type = picture ? "picture" : layer.at("type").get<std::string>();
    const Box b = BoxOf(layer, spec);
    double alpha = Num(layer, "alpha", 1);
    if (alpha < 1) cairo_push_group(cr);
    cairo_save(cr);
    if (layer.contains("clip")) {  // [x, y, w, h, radius]: keeps a layer inside a rounded frame
        const json& c = layer.at("clip");
        RoundedRectPath(
            cr, {c.at(0).get<double>(), c.at(1).get<double>(), c.at(2).get<double>(), c.at(3).get<double>()},
            c.size() > 4 ? c.at(4).get<double>() : 0);
        cairo_clip(cr);
    }
    if (type == "glyph")
        PaintGlyph(cr, layer, spec);
    else if (type == "picture")
        PaintPicture(cr, layer, spec);
    else if (type == "glow")
        PaintGlow(cr, layer, b);
    else if (type == "strokes")
        PaintStrokes(cr, layer, b);
    else if (type == "eye")
        PaintEye(cr, layer, b);
    else if (auto path = ShapePath(type, layer, b))
        PaintShape(cr, layer, b, path);
    else
        throw std::runtime_error("unknown layer type '" + type + "'");
    cairo_restore(cr);
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

void SpritePainter::PaintGlyph(cairo_t* cr, const json& layer, const SpriteSpec& spec) const {
    const std::string text = layer.at("text").get<std::string>();
    if (text.empty()) return;
    const Box b = BoxOf(layer, spec);
    double size = Num(layer, "size", std::min(b.w, b.h) * 0.7);
    cairo_set_font_face(cr, font_.Face());
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double maxW = b.w * Num(layer, "fit", 0.9);
    if (ext.width > maxW && ext.width > 0) {  // long labels shrink to fit their box
        size *= maxW / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // Centre the ink, not the advance box: CJK glyphs then sit in the optical middle.
    double x = b.x + b.w / 2 - (ext.x_bearing + ext.width / 2);
    double y = b.y + b.h / 2 - (ext.y_bearing + ext.height / 2) + Num(layer, "dy", 0);
    double ow = Num(layer, "outlineWidth", 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (Flag(layer, "shadow", true)) {
        cairo_move_to(cr, x, y + std::max(2.0, size * 0.05));
        cairo_text_path(cr, text.c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_set_line_width(cr, 2 * ow);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    std::string outline = layer.value("outline", std::string("#1A1D2E"));
    if (outline != "none" && ow > 0) {
        SetColor(cr, Color::Parse(outline));
        cairo_set_line_width(cr, 2 * ow);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, Color::Parse(layer.value("color", std::string("#FFFFFF"))));
    cairo_fill(cr);
}

// An emoji or a silhouette fitted into its box, optionally on a badge, with a
// dark rim and a soft shadow so it reads on the game's dark panels.
void SpritePainter::PaintPicture(cairo_t* cr, const json& layer, const SpriteSpec& spec) const {
    const Box b = BoxOf(layer, spec);
    if (layer.contains("bg")) {
        json badge = {{"type", layer.value("badge", std::string("circle"))},
                      {"fill", layer.at("bg")},
                      {"radius", Num(layer, "radius", 20)},
                      {"outlineWidth", Num(layer, "badgeOutline", 3)}};
        if (layer.contains("badgeBox")) badge["box"] = layer.at("badgeBox");
        const Box bb = BoxOf(badge, spec);
        PaintShape(cr, badge, bb, ShapePath(badge["type"].get<std::string>(), badge, bb));
    }
    const std::string svg = layer.contains("emoji")
                                ? pictures_.EmojiSvg(layer.at("emoji").get<std::string>())
                                : pictures_.IconSvg(layer.at("icon").get<std::string>(),
                                                    layer.value("fg", std::string("#FFFFFF")));
    SvgPicture picture(svg);
    cairo_push_group(cr);
    if (Flag(layer, "flip", false)) {
        cairo_translate(cr, 2 * b.x + b.w, 0);
        cairo_scale(cr, -1, 1);
    }
    picture.Render(cr, b.x, b.y, b.w, b.h);
    cairo_pattern_t* art = cairo_pop_group(cr);
    const std::string rim = layer.value("rim", std::string("none"));
    if (Flag(layer, "shadow", false)) {
        cairo_save(cr);
        cairo_translate(cr, 0, Num(layer, "shadowOffset", 3));
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_mask(cr, art);
        cairo_restore(cr);
    }
    if (rim != "none") {
        // The outline is the picture's own shape stamped in a ring of offsets.
        const double w = Num(layer, "rimWidth", 3);
        SetColor(cr, Color::Parse(rim));
        const int steps = 16;
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * kPi * i / steps;
            cairo_save(cr);
            cairo_translate(cr, std::cos(a) * w, std::sin(a) * w);
            cairo_mask(cr, art);
            cairo_restore(cr);
        }
    }
    cairo_set_source(cr, art);
    cairo_paint(cr);
    cairo_pattern_destroy(art);
}

}  // namespace lc::artgen
