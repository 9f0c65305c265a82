#include "SvgPicture.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace lc::artgen {

namespace {
std::string Consume(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}
}  // namespace

SvgPicture::SvgPicture(const std::string& svg) {
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle_) throw std::runtime_error("bad SVG: " + Consume(error));
}

SvgPicture::~SvgPicture() {
    g_object_unref(static_cast<RsvgHandle*>(handle_));
}

void SvgPicture::Render(cairo_t* cr, double x, double y, double w, double h) const {
    GError* error = nullptr;
    const RsvgRectangle viewport{x, y, w, h};
    if (!rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &error))
        throw std::runtime_error("SVG does not render: " + Consume(error));
}

}  // namespace lc::artgen
