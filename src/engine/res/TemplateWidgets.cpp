#include "engine/res/TemplateWidgets.h"

#include <initializer_list>
#include <string_view>

#include "engine/res/TemplateContext.h"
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

template <class T>
Reader Num(float T::*m) {
    return TemplateRegistry::Prop<T>([m](T& c, const json& v, TemplateContext& ctx) {
        if (auto f = ctx.Float(v)) c.*m = *f;
    });
}

template <class T>
Reader Whole(int T::*m) {
    return TemplateRegistry::Prop<T>([m](T& c, const json& v, TemplateContext& ctx) {
        if (auto i = ctx.Int(v)) c.*m = *i;
    });
}

template <class T>
Reader Flag(bool T::*m) {
    return TemplateRegistry::Prop<T>([m](T& c, const json& v, TemplateContext& ctx) {
        if (auto b = ctx.Bool(v)) c.*m = *b;
    });
}

template <class T>
Reader Str(std::string T::*m) {
    return TemplateRegistry::Prop<T>([m](T& c, const json& v, TemplateContext& ctx) {
        if (auto s = ctx.String(v)) c.*m = *s;
    });
}

template <class T>
Reader Vec(Vec2 T::*m) {
    return TemplateRegistry::Prop<T>([m](T& c, const json& v, TemplateContext& ctx) {
        if (auto p = ctx.Vector(v)) c.*m = *p;
    });
}

template <class T>
Reader Col(Color T::*m) {
    return TemplateRegistry::Prop<T>([m](T& c, const json& v, TemplateContext& ctx) {
        if (auto col = ctx.Colour(v)) c.*m = *col;
    });
}

template <class T>
Reader Ref(NodeRef T::*m) {
    return TemplateRegistry::Prop<T>(
        [m](T& c, const json& v, TemplateContext& ctx) { ctx.NodeReference(v, c.*m); });
}

template <class T, class E>
Reader Pick(E T::*m, std::initializer_list<std::string_view> names) {
    std::vector<std::string_view> list(names);
    return TemplateRegistry::Prop<T>([m, list](T& c, const json& v, TemplateContext& ctx) {
        if (!v.is_string()) {
            ctx.Error("expected a name");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == v.get<std::string>()) {
                c.*m = static_cast<E>(i);
                return;
            }
        }
        std::string all;
        for (auto n : list) all += (all.empty() ? "" : ", ") + std::string(n);
        ctx.Error("expected one of " + all);
    });
}

const std::initializer_list<std::string_view> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};

template <class T>
Type Make(std::string name, Props props) {
    return {std::move(name), [] { return std::make_unique<T>(); }, std::move(props)};
}

Props GraphicProps() {
    return {{"color", Col(&Graphic::color)}, {"raycastTarget", Flag(&Graphic::raycastTarget)}};
}

Props SelectableProps() {
    return {{"interactable", Flag(&Selectable::interactable)},
            {"targetGraphic", Ref(&Selectable::targetGraphic)},
            {"normalColor", Col(&Selectable::normalColor)},
            {"pressedColor", Col(&Selectable::pressedColor)},
            {"disabledColor", Col(&Selectable::disabledColor)}};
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
            {"childAlignment", Pick(&LayoutGroup::childAlignment, kAnchors)}};
}

Type ImageWidget() {
    Props p = GraphicProps();
    p["sprite"] = TemplateRegistry::Prop<Image>([](Image& img, const json& v, TemplateContext& ctx) {
        if (auto s = ctx.Sprite(v)) img.sprite = *s;
    });
    p["imageType"] = Pick(&Image::type, {"Simple", "Sliced", "Filled"});
    p["fillMethod"] = Pick(&Image::fillMethod, {"Horizontal", "Vertical", "Radial360"});
    p["fillOrigin"] = Whole(&Image::fillOrigin);
    p["fillAmount"] = Num(&Image::fillAmount);
    p["fillClockwise"] = Flag(&Image::fillClockwise);
    p["preserveAspect"] = Flag(&Image::preserveAspect);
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
    p["text"] = Str(&Text::text);
    p["fontSize"] = Whole(&Text::fontSize);
    p["bold"] = Flag(&Text::bold);
    p["alignment"] = Pick(&Text::alignment, kAnchors);
    p["lineSpacing"] = Num(&Text::lineSpacing);
    p["richText"] = Flag(&Text::richText);
    p["wrap"] = Flag(&Text::wrap);
    p["outlineColor"] = Col(&Text::outlineColor);
    p["outlineWidth"] = Num(&Text::outlineWidth);
    return Make<Text>("Text", p);
}

Type ToggleType() {
    Props p = SelectableProps();
    p["isOn"] = TemplateRegistry::Prop<Toggle>([](Toggle& t, const json& v, TemplateContext& ctx) {
        if (auto b = ctx.Bool(v)) t.SetIsOnWithoutNotify(*b);
    });
    p["graphic"] = Ref(&Toggle::graphic);
    p["group"] = Ref(&Toggle::group);
    return Make<Toggle>("Toggle", p);
}

Type SliderType() {
    Props p = SelectableProps();
    p["minValue"] = Num(&Slider::minValue);
    p["maxValue"] = Num(&Slider::maxValue);
    p["wholeNumbers"] = Flag(&Slider::wholeNumbers);
    p["value"] = TemplateRegistry::Prop<Slider>([](Slider& s, const json& v, TemplateContext& ctx) {
        if (auto f = ctx.Float(v)) s.SetValueWithoutNotify(*f);
    });
    p["direction"] = Pick(&Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    p["fillRect"] = Ref(&Slider::fillRect);
    p["handleRect"] = Ref(&Slider::handleRect);
    return Make<Slider>("Slider", p);
}

Type InputFieldType() {
    Props p = SelectableProps();
    p["text"] = TemplateRegistry::Prop<InputField>([](InputField& f, const json& v, TemplateContext& ctx) {
        if (auto s = ctx.String(v)) f.SetText(*s);
    });
    p["characterLimit"] = Whole(&InputField::characterLimit);
    p["textComponent"] = Ref(&InputField::textComponent);
    p["placeholder"] = Ref(&InputField::placeholder);
    p["caretColor"] = Col(&InputField::caretColor);
    return Make<InputField>("InputField", p);
}

Type ScrollViewType() {
    return Make<ScrollView>("ScrollView", {{"content", Ref(&ScrollView::content)},
                                           {"viewport", Ref(&ScrollView::viewport)},
                                           {"horizontal", Flag(&ScrollView::horizontal)},
                                           {"vertical", Flag(&ScrollView::vertical)},
                                           {"inertia", Flag(&ScrollView::inertia)},
                                           {"decelerationRate", Num(&ScrollView::decelerationRate)},
                                           {"scrollSensitivity", Num(&ScrollView::scrollSensitivity)}});
}

template <class T>
Type LinearType(std::string name) {
    Props p = LayoutProps();
    p["spacing"] = Num(&LayoutGroup::spacing);
    p["childControlWidth"] = Flag(&LinearLayoutGroup::childControlWidth);
    p["childControlHeight"] = Flag(&LinearLayoutGroup::childControlHeight);
    return Make<T>(std::move(name), p);
}

Type GridType() {
    Props p = LayoutProps();
    p["cellSize"] = Vec(&GridLayoutGroup::cellSize);
    p["spacing"] = Vec(&GridLayoutGroup::cellSpacing);
    p["startCorner"] =
        Pick(&GridLayoutGroup::startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    p["startAxis"] = Pick(&GridLayoutGroup::startAxis, {"Horizontal", "Vertical"});
    p["constraint"] = Pick(&GridLayoutGroup::constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    p["constraintCount"] = Whole(&GridLayoutGroup::constraintCount);
    return Make<GridLayoutGroup>("GridLayoutGroup", p);
}

}  // namespace

void TemplateWidgets::RegisterAll(TemplateRegistry& r) {
    r.Register(ImageWidget());
    r.Register(TextType());
    r.Register(Make<Button>("Button", SelectableProps()));
    r.Register(ToggleType());
    r.Register(Make<ToggleGroup>("ToggleGroup", {{"allowSwitchOff", Flag(&ToggleGroup::allowSwitchOff)}}));
    r.Register(SliderType());
    r.Register(InputFieldType());
    r.Register(ScrollViewType());
    r.Register(
        Make<CanvasGroup>("CanvasGroup", {{"alpha", Num(&CanvasGroup::alpha)},
                                          {"interactable", Flag(&CanvasGroup::interactable)},
                                          {"blocksRaycasts", Flag(&CanvasGroup::blocksRaycasts)},
                                          {"ignoreParentGroups", Flag(&CanvasGroup::ignoreParentGroups)}}));
    r.Register(Make<RectMask2D>("RectMask2D", {}));
    r.Register(LinearType<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    r.Register(LinearType<VerticalLayoutGroup>("VerticalLayoutGroup"));
    r.Register(GridType());
    const std::initializer_list<std::string_view> fits = {"Unconstrained", "PreferredSize"};
    r.Register(Make<ContentSizeFitter>("ContentSizeFitter",
                                       {{"horizontalFit", Pick(&ContentSizeFitter::horizontalFit, fits)},
                                        {"verticalFit", Pick(&ContentSizeFitter::verticalFit, fits)}}));
}

}  // namespace lc::engine
