#include "engine/res/TemplateWidgets.h"

#include <initializer_list>
#include <string_view>

#include "engine/res/TemplateContext.h"
#include "engine/res/TemplateReaders.h"
#include "engine/res/TemplateRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace lc::engine {

namespace {

using json = nlohmann::ordered_json;
using Reader = TemplateRegistry::Reader;
using Props = std::map<std::string, Reader>;
using Type = TemplateRegistry::Type;
using R = TemplateReaders;

const std::initializer_list<std::string_view> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};

template <class T>
Type Make(std::string name, Props props) {
    return Type::Of<T>(std::move(name), std::move(props));
}

Props GraphicProps() {
    return {{"color", R::Col(&Graphic::color)}, {"raycastTarget", R::Flag(&Graphic::raycastTarget)}};
}

// One of a selectable's three tints.
Reader Tint(Color Selectable::Tints::*m) {
    return TemplateRegistry::Prop<Selectable>([m](Selectable& s, const json& v, TemplateContext& ctx) {
        if (auto c = ctx.Colour(v)) {
            Selectable::Tints tints = s.Colors();
            tints.*m = *c;
            s.SetColors(tints);
        }
    });
}

Props SelectableProps() {
    return {{"interactable", R::FlagBy(&Selectable::SetInteractable)},
            {"targetGraphic", R::Ref(&Selectable::targetGraphic)},
            {"normalColor", Tint(&Selectable::Tints::normal)},
            {"pressedColor", Tint(&Selectable::Tints::pressed)},
            {"disabledColor", Tint(&Selectable::Tints::disabled)}};
}

Props LayoutProps() {
    return {{"padding",
             TemplateRegistry::Prop<LayoutGroup>([](LayoutGroup& g, const json& v, TemplateContext& ctx) {
                 if (v.is_array() && v.size() == 4 &&
                     std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); })) {
                     g.padding = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
                 } else {
                     ctx.Error("expected [left, right, top, bottom]");
                 }
             })},
            {"childAlignment", R::Pick(&LayoutGroup::childAlignment, kAnchors)}};
}

Type ImageWidget() {
    Props p = GraphicProps();
    p["sprite"] = TemplateRegistry::Prop<Image>([](Image& img, const json& v, TemplateContext& ctx) {
        if (auto s = ctx.Sprite(v)) img.sprite = *s;
    });
    p["imageType"] = R::Pick(&Image::type, {"Simple", "Sliced", "Filled"});
    p["fillMethod"] = R::Pick(&Image::fillMethod, {"Horizontal", "Vertical", "Radial360"});
    p["fillOrigin"] = R::Whole(&Image::fillOrigin);
    p["fillAmount"] = R::Num(&Image::fillAmount);
    p["fillClockwise"] = R::Flag(&Image::fillClockwise);
    p["preserveAspect"] = R::Flag(&Image::preserveAspect);
    p["nativeSize"] = TemplateRegistry::Prop<Image>([](Image& img, const json& v, TemplateContext& ctx) {
        auto on = ctx.Bool(v);
        if (!on || !*on) return;
        ctx.AfterWidget([&img, &ctx] {
            if (!img.sprite.empty() && !img.SetNativeSize(ctx.Sprites()))
                ctx.Error("no size known for the sprite");
        });
    });
    return Make<Image>("Image", p);
}

Type TextType() {
    Props p = GraphicProps();
    p["text"] = R::Str(&Text::text);
    p["fontSize"] = R::Whole(&Text::fontSize);
    p["bold"] = R::Flag(&Text::bold);
    p["alignment"] = R::Pick(&Text::alignment, kAnchors);
    p["lineSpacing"] = R::Num(&Text::lineSpacing);
    p["richText"] = R::Flag(&Text::richText);
    p["wrap"] = R::Flag(&Text::wrap);
    p["outlineColor"] = R::Col(&Text::outlineColor);
    p["outlineWidth"] = R::Num(&Text::outlineWidth);
    return Make<Text>("Text", p);
}

Type ToggleType() {
    Props p = SelectableProps();
    p["isOn"] = TemplateRegistry::Prop<Toggle>([](Toggle& t, const json& v, TemplateContext& ctx) {
        if (auto b = ctx.Bool(v)) t.SetIsOnWithoutNotify(*b);
    });
    p["graphic"] = R::Ref(&Toggle::graphic);
    p["group"] = R::Ref(&Toggle::group);
    return Make<Toggle>("Toggle", p);
}

Type SliderType() {
    Props p = SelectableProps();
    p["minValue"] = R::Num(&Slider::minValue);
    p["maxValue"] = R::Num(&Slider::maxValue);
    p["wholeNumbers"] = R::Flag(&Slider::wholeNumbers);
    p["value"] = TemplateRegistry::Prop<Slider>([](Slider& s, const json& v, TemplateContext& ctx) {
        if (auto f = ctx.Float(v)) s.SetValueWithoutNotify(*f);
    });
    p["direction"] =
        R::Pick(&Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    p["fillRect"] = R::Ref(&Slider::fillRect);
    p["handleRect"] = R::Ref(&Slider::handleRect);
    return Make<Slider>("Slider", p);
}

Type InputFieldType() {
    Props p = SelectableProps();
    p["text"] = TemplateRegistry::Prop<InputField>([](InputField& f, const json& v, TemplateContext& ctx) {
        if (auto s = ctx.String(v)) f.SetText(*s);
    });
    p["characterLimit"] = R::Whole(&InputField::characterLimit);
    p["textComponent"] = R::Ref(&InputField::textComponent);
    p["placeholder"] = R::Ref(&InputField::placeholder);
    p["caretColor"] = R::Col(&InputField::caretColor);
    return Make<InputField>("InputField", p);
}

Type ScrollViewType() {
    return Make<ScrollView>("ScrollView", {{"content", R::Ref(&ScrollView::content)},
                                           {"viewport", R::Ref(&ScrollView::viewport)},
                                           {"horizontal", R::Flag(&ScrollView::horizontal)},
                                           {"vertical", R::Flag(&ScrollView::vertical)},
                                           {"inertia", R::Flag(&ScrollView::inertia)},
                                           {"decelerationRate", R::Num(&ScrollView::decelerationRate)},
                                           {"scrollSensitivity", R::Num(&ScrollView::scrollSensitivity)}});
}

template <class T>
Type LinearType(std::string name) {
    Props p = LayoutProps();
    p["spacing"] = R::Num(&LayoutGroup::spacing);
    p["childControlWidth"] = R::Flag(&LinearLayoutGroup::childControlWidth);
    p["childControlHeight"] = R::Flag(&LinearLayoutGroup::childControlHeight);
    return Make<T>(std::move(name), p);
}

Type GridType() {
    Props p = LayoutProps();
    p["cellSize"] = R::Vec(&GridLayoutGroup::cellSize);
    p["spacing"] = R::Vec(&GridLayoutGroup::cellSpacing);
    p["startCorner"] =
        R::Pick(&GridLayoutGroup::startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    p["startAxis"] = R::Pick(&GridLayoutGroup::startAxis, {"Horizontal", "Vertical"});
    p["constraint"] =
        R::Pick(&GridLayoutGroup::constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    p["constraintCount"] = R::Whole(&GridLayoutGroup::constraintCount);
    return Make<GridLayoutGroup>("GridLayoutGroup", p);
}

}  // namespace

void TemplateWidgets::RegisterAll(TemplateRegistry& r) {
    r.Register(ImageWidget());
    r.Register(TextType());
    r.Register(Make<Button>("Button", SelectableProps()));
    r.Register(ToggleType());
    r.Register(Make<ToggleGroup>("ToggleGroup", {{"allowSwitchOff", R::Flag(&ToggleGroup::allowSwitchOff)}}));
    r.Register(SliderType());
    r.Register(InputFieldType());
    r.Register(ScrollViewType());
    r.Register(Make<CanvasGroup>("CanvasGroup",
                                 {{"alpha", R::Num(&CanvasGroup::alpha)},
                                  {"interactable", R::FlagBy(&CanvasGroup::SetInteractable)},
                                  {"blocksRaycasts", R::Flag(&CanvasGroup::blocksRaycasts)},
                                  {"ignoreParentGroups", R::FlagBy(&CanvasGroup::SetIgnoreParentGroups)}}));
    r.Register(Make<RectMask2D>("RectMask2D", {}));
    r.Register(LinearType<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    r.Register(LinearType<VerticalLayoutGroup>("VerticalLayoutGroup"));
    r.Register(GridType());
    const std::initializer_list<std::string_view> fits = {"Unconstrained", "PreferredSize"};
    r.Register(Make<ContentSizeFitter>("ContentSizeFitter",
                                       {{"horizontalFit", R::Pick(&ContentSizeFitter::horizontalFit, fits)},
                                        {"verticalFit", R::Pick(&ContentSizeFitter::verticalFit, fits)}}));
}

}  // namespace lc::engine
