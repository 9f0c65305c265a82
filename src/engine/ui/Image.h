#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace lc::engine {

class SpriteCatalog;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite ("Atlas/name"; empty = plain colour rectangle) drawn over the node's rectangle.
class Image : public Graphic {
  public:
    std::string sprite;
    ImageType type = ImageType::Simple;  // Sliced: nine-slice with the sprite's border
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1, only for Filled
    bool fillClockwise = true;
    bool preserveAspect = false;

    Image() : Graphic(Kind::Image) {}
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    bool AssignFrom(const Component& original) override { return AssignAs(*this, original); }

    // Sizes the rect to the sprite's pixel size (through SpriteCatalog::Current() by default).
    bool SetNativeSize(const SpriteCatalog* catalog = nullptr);
    void SetFillAmount(float amount);
};

}  // namespace lc::engine
