#pragma once

namespace lc::engine {

class TemplateRegistry;

// Registers the engine's widgets (Image, Text, Button, Toggle, ToggleGroup, Slider, InputField,
// ScrollView, CanvasGroup, RectMask2D, the layout groups and ContentSizeFitter) and their
// template properties.
class TemplateWidgets {
  public:
    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace lc::engine
