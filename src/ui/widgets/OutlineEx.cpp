#include "ui/widgets/OutlineEx.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace lc {

void OutlineEx::Refresh(engine::Color newColor, float newWidth) {
    color = newColor;
    width = newWidth < 0 ? 0 : newWidth;
    if (auto* text = GetComponent<engine::Text>()) {
        text->outlineColor = color;
        text->outlineWidth = width;
    }
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<OutlineEx>(
    "OutlineEx",
    {{"color", TemplateProps::Col(&OutlineEx::color)}, {"width", TemplateProps::Num(&OutlineEx::width)}});
}

}  // namespace lc
