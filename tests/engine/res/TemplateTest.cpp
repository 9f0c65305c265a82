#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/ResourceCache.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace lc::engine {
namespace {

class FakeSprites : public SpriteCatalog {
  public:
    std::optional<SpriteInfo> Find(std::string_view name) const override {
        if (name == "SA_UI/panel") return SpriteInfo{96, 96, {32, 32, 32, 32}};
        if (name == "SA_UI/icon") return SpriteInfo{64, 48, {0, 0, 0, 0}};
        return std::nullopt;
    }
};

const char* kGood = R"({
  "layer": "Pop",
  "root": {
    "name": "UIThing",
    "rect": {"anchor": "stretch"},
    "children": [
      {"name": "panel", "rect": {"size": [600, 400], "pos": [0, 20]},
       "widgets": [{"type": "Image", "sprite": "SA_UI/panel", "imageType": "Sliced", "color": "#1F2742"}],
       "children": [
         {"name": "btnOk", "rect": {"anchor": "bottom", "pos": [0, 24], "size": [240, 96]},
          "widgets": [{"type": "Image", "sprite": "SA_UI/icon", "nativeSize": true},
                      {"type": "Button", "targetGraphic": "."}],
          "children": [{"name": "label", "rect": {"anchor": "stretch"},
                        "widgets": [{"type": "Text", "text": "<color=red>确定</color>", "alignment": "MiddleCenter",
                                     "fontSize": 32, "bold": true}]}]},
         {"name": "tgl", "active": false,
          "widgets": [{"type": "Image"}, {"type": "Toggle", "graphic": "mark", "group": "../groupHolder", "isOn": true}],
          "children": [{"name": "mark", "widgets": [{"type": "Image"}]}]},
         {"name": "groupHolder", "widgets": [{"type": "ToggleGroup"}]},
         {"name": "board", "widgets": [{"type": "GridLayoutGroup", "cellSize": [160, 160], "spacing": [12, 12],
                                         "startCorner": "LowerLeft", "constraint": "FixedColumnCount",
                                         "constraintCount": 4}]}
       ]}
    ]
  }
})";

TEST(TemplateLoader, ReadsNodesRectsAndWidgets) {
    FakeSprites sprites;
    std::vector<std::string> errors;
    auto tpl = Template::Parse(kGood, "UIThing.json", errors, &sprites);
    ASSERT_TRUE(tpl) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(tpl->Layer(), "Pop");
    auto root = tpl->Instantiate();
    EXPECT_EQ(root->Name(), "UIThing");
    EXPECT_EQ(root->Rect().AnchorMax(), (Vec2{1, 1}));
    Node* btn = root->Find("panel/btnOk");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->Rect().AnchorMin(), (Vec2{0.5f, 0}));
    EXPECT_EQ(btn->Rect().Pivot(), (Vec2{0.5f, 0}));
    EXPECT_EQ(btn->Rect().SizeDelta(), (Vec2{64, 48}));  // nativeSize came after the size
    EXPECT_EQ(root->Find<Image>("panel")->type, ImageType::Sliced);
    EXPECT_EQ(root->Find<Text>("panel/btnOk/label")->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(root->Find<Text>("panel/btnOk/label")->VisibleText(), "确定");
    EXPECT_FALSE(root->Find("panel/tgl")->ActiveSelf());
    EXPECT_EQ(root->Find<GridLayoutGroup>("panel/board")->startCorner, GridCorner::LowerLeft);
    // References point into each copy, not into the template.
    auto* toggle = root->Find<Toggle>("panel/tgl");
    EXPECT_EQ(toggle->graphic.Get(), root->Find("panel/tgl/mark"));
    EXPECT_EQ(toggle->group.Get(), root->Find("panel/groupHolder"));
    EXPECT_TRUE(toggle->IsOn());
    auto second = tpl->Instantiate();
    EXPECT_EQ(second->Find<Button>("panel/btnOk")->targetGraphic.Get(), second->Find("panel/btnOk"));
}

struct BadCase {
    std::string json;
    std::string expected;  // part of the one error
};

class TemplateRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(TemplateRejects, NamesFileNodePathAndProblem) {
    FakeSprites sprites;
    std::vector<std::string> errors;
    auto tpl = Template::Parse(GetParam().json, "UIBad.json", errors, &sprites);
    EXPECT_FALSE(tpl);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
}

std::string Wrap(const std::string& child) {
    return R"({"root": {"name": "UIBad", "children": [{"name": "center", "children": [)" + child + "]}]}}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateRejects,
    ::testing::Values(
        BadCase{Wrap(R"({"name": "btn", "widgets": [{"type": "Button", "onClik": 1}]})"),
                "UIBad.json: UIBad/center/btn: Button.onClik: unknown property"},
        BadCase{Wrap(R"({"name": "w", "widgets": [{"type": "Wobble"}]})"),
                "UIBad.json: UIBad/center/w: widgets: unknown widget type \"Wobble\""},
        BadCase{Wrap(R"({"name": "img", "widgets": [{"type": "Image", "sprite": "SA_UI/nope"}]})"),
                "UIBad.json: UIBad/center/img: Image.sprite: unknown sprite \"SA_UI/nope\""},
        BadCase{Wrap(R"({"name": "t", "widgets": [{"type": "Text", "alignment": "Middle"}]})"),
                "UIBad.json: UIBad/center/t: Text.alignment: expected one of"},
        BadCase{Wrap(R"({"name": "t", "widgets": [{"type": "Text", "fontSize": "big"}]})"),
                "UIBad.json: UIBad/center/t: Text.fontSize: expected a whole number"},
        BadCase{Wrap(R"({"name": "n", "colour": "red"})"), "UIBad.json: UIBad/center/n: colour: unknown key"},
        BadCase{Wrap(R"({"name": "n", "rect": {"sise": [1, 2]}})"),
                "UIBad.json: UIBad/center/n: rect: unknown rect key"},
        BadCase{Wrap(R"({"name": "s", "widgets": [{"type": "ScrollView", "content": "Viewport/Content"}]})"),
                "UIBad.json: UIBad/center/s: ScrollView.content: no node \"Viewport/Content\""},
        BadCase{Wrap(R"({"name": "a"}, {"name": "a"})"),
                "UIBad.json: UIBad/center/a: two children share this name"},
        BadCase{R"({"root": {"name": "UIBad"}, "layer": "Middle"})",
                "UIBad.json: (file): layer: expected one of"},
        BadCase{R"({"root": {"name": "UIBad"}, "layer": "Pop", })", "UIBad.json: not valid JSON"}));

TEST(TemplateLoader, ReportsEveryProblemAtOnce) {
    std::vector<std::string> errors;
    auto tpl = Template::Parse(
        Wrap(R"({"name": "a", "x": 1, "widgets": [{"type": "Nope"}, {"type": "Text", "y": 2}]})"),
        "UIBad.json", errors, nullptr);
    EXPECT_FALSE(tpl);
    EXPECT_EQ(errors.size(), 3u);
}

TEST(ResourceCacheTest, LoadsOnceAndRefusesNamesOutsideTheRoot) {
    auto dir = std::filesystem::temp_directory_path() / "lc_scene_templates";
    std::filesystem::create_directories(dir / "ui");
    {
        FILE* f = std::fopen((dir / "ui" / "UIOne.json").string().c_str(), "w");
        std::fputs(R"({"root": {"name": "UIOne"}})", f);
        std::fclose(f);
    }
    ResourceCache cache;
    cache.SetRoot(dir);
    const Template* a = cache.GetTemplate("ui/UIOne");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.GetTemplate("ui/UIOne"), a);
    EXPECT_EQ(cache.GetTemplate("ui/UIMissing"), nullptr);
    EXPECT_FALSE(cache.Errors("ui/UIMissing").empty());
    for (const char* bad : {"../ui/UIOne", "/etc/passwd", "ui/../ui/UIOne", "ui\\UIOne", "", "ui//UIOne"}) {
        EXPECT_FALSE(ResourceCache::IsSafeName(bad)) << bad;
        EXPECT_EQ(cache.GetTemplate(bad), nullptr) << bad;
    }
    std::filesystem::remove_all(dir);
}

// The engine's demo screen loads against the generated atlases. (Screen templates use game
// widgets registered above the engine; the screens' own test loads every one of them.)
TEST(GameTemplates, DemoLoadsAgainstTheAtlases) {
    AtlasSpriteCatalog::Install();
    std::vector<std::string> errors;
    auto tpl = Template::Load(std::filesystem::path(LC_SOURCE_DIR) / "assets/ui/UIDemo.json", errors,
                              SpriteCatalog::Current());
    SpriteCatalog::SetCurrent(nullptr);
    ASSERT_TRUE(tpl) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(tpl->Layer(), "Normal");
    auto root = tpl->Instantiate();
    for (const char* path :
         {"panel/txtRich", "panel/btnStart", "panel/btnBack", "panel/toggleMusic", "panel/sliderVolume",
          "panel/inputName", "panel/list/content/row_8", "panel/pulseTarget"}) {
        EXPECT_NE(root->Find(path), nullptr) << path;
    }
}

}  // namespace
}  // namespace lc::engine
