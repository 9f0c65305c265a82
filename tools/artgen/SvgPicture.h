#pragma once

#include <cairo.h>

#include <string>

namespace lc::artgen {

// One SVG document parsed by librsvg, drawn fitted (aspect kept, centred) into a box.
class SvgPicture {
  public:
    explicit SvgPicture(const std::string& svg);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    void Render(cairo_t* cr, double x, double y, double w, double h) const;

  private:
    void* handle_ = nullptr;  // RsvgHandle
};

}  // namespace lc::artgen
