// Opens every screen the game registers from its template at three phone sizes, in each language
// and text size, and fails on a missing template, a widget path the screen looks up but the
// template lacks, a widget or text outside the screen, a text that overflows its box, two visible
// texts drawn over each other, a Chinese character in English, or a template with no screen class;
// and, on the drawn frame (ScreenLookChecks), on text with too little contrast, a touch target too
// small or in a tall phone's safe strip, a text drawn over a control it does not belong to, a
// number with more decimals than its format and a panel that looks empty; and on a close button
// of another size than every other screen's.
// New screens are covered as soon as they are registered (LC_REGISTER_SCREEN).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "ScreenLookChecks.h"
#include "ScreenSamples.h"
#include "ScreenTestFixture.h"
#include "config/ConfigManager.h"
#include "core/LocalizationManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/TextSizeSetting.h"
#include "core/scene/Util.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/RandomService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "profile/InitPlayerData.h"
#include "ui/battle/UIBattle.h"

namespace lc {
namespace {

// Templates in the screen folder that are not screens.
const std::set<std::string> kNotScreens = {"UIDemo"};

// Look faults the drawn-frame checks find that are not mended yet, by screen and check (contrast,
// touch, over, digits, empty); every other screen and check fails on a finding. Take a line out
// once its screen passes that check (LC_ALL_LOOK=1 reports the open ones too).
const std::set<std::pair<std::string, std::string>> kOpenLookFaults = {
    {"UIAdTest", "contrast"},  // developer screen
    {"UIAdTest", "touch"},     // developer screen: 72 px input fields
    {"UIBattle", "touch"},     // seven bottom bar buttons 93 px wide on the narrow tall canvas
    {"UIEquipInfo", "empty"},  // a piece's details
};

// Nodes tagged so (and what lies below them) may reach past the screen edge on purpose:
// curtains and panels that slide in from outside.
constexpr const char* kMayLeaveScreen = "mayLeaveScreen";

UIArg::BoolAction Answer() {
    return [](bool) {};
}
}  // namespace

// Prompts carry texts from the language table, as the game's callers pass them.
std::string Text(const char* key) {
    return LocalizationManager::Instance().GetText(key);
}
LC_SCREEN_SAMPLE(UIPrompt, [] { return UIArgs{Text("recover_expired")}; })
LC_SCREEN_SAMPLE(UIPromptConfirm, [] { return UIArgs{Text("setting_clear_done"), [] {}}; })
LC_SCREEN_SAMPLE(UIPromptBool, [] { return UIArgs{Text("setting_clear_question"), Answer()}; })
LC_SCREEN_SAMPLE(UIPromptAD, [] {
    return UIArgs{Util::LangText("battle_revive_ad_question", {1, 3}), Answer()};
})
LC_SCREEN_SAMPLE(UIPromptAttack, [] { return UIArgs{Answer()}; })

namespace {

struct Screen {
    int w, h;
    LocalizationLanguage language = LocalizationLanguage::ChineseSimplified;
    TextSize textSize = TextSize::Standard;
};
std::string Name(const Screen& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) +
           (s.language == LocalizationLanguage::English ? "_English" : "_Chinese") +
           (s.textSize == TextSize::Large ? "_LargeText" : "");
}
void PrintTo(const Screen& s, std::ostream* os) {
    *os << Name(s);
}

// The language picker names each language in its own script.
bool ShowsALanguageName(const std::string& text) {
    return text == LocalizationManager::Instance().GetText("setting_language_chinese");
}

bool HasCjk(const std::string& text) {
    for (size_t pos = 0; pos < text.size();)
        if (engine::TextLayout::IsCjk(engine::Utf8::Next(text, pos))) return true;
    return false;
}

class AllScreensTest : public test::ScreenTestFixture, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        // Screens that draw samples (skill cards, awards) show the same ones on every run.
        engine::RandomService::Instance().Seed(1);
        engine::AudioSystem::Instance().UseNullBackend();
        engine::AtlasSpriteCatalog::Install();
        engine::SdlTextMeasurer::Install();
        engine::PrefsStore::Instance().OpenInMemory();
        engine::PrefsStore::Instance().DeleteAll();
        auto loaded = ConfigManager::TryInitLoadAllConfig();
        (void)loaded;
        InitPlayerData();
        TemplateProps::ApplyPending();
        SetScreen(GetParam().w, GetParam().h);
        LocalizationManager::Instance().SetLanguage(GetParam().language);
        TextSizeSetting::Set(GetParam().textSize);
        // The battle's new-player hint is a notice card of its own (walked as UIPromptConfirm);
        // left open by the battle's walk it would lie over the later screens.
        hintShownBefore_ = std::exchange(UIBattle::isPromptNewPlayer, true);
        errors.clear();
    }
    void TearDown() override {
        UIBattle::isPromptNewPlayer = hintShownBefore_;
        LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
        TextSizeSetting::Set(TextSize::Standard);
        ScreenTestFixture::TearDown();
    }

    // What a player never reads: a "{0}" its caller did not fill, or mark-up shown as text.
    static void CheckRawText(const engine::Node* node, std::vector<std::string>& problems) {
        if (!node->ActiveSelf()) return;
        if (auto* text = node->GetComponent<engine::Text>(); text && text->Enabled()) {
            static const std::regex raw(R"(\{\d+\}|</?(color|size|b|i)\b)");
            const std::string visible = text->VisibleText();
            if (std::regex_search(visible, raw))
                problems.push_back(node->Path() + ": raw placeholder or mark-up: \"" + visible + "\"");
        }
        for (size_t i = 0; i < node->ChildCount(); ++i) CheckRawText(node->Child(i), problems);
    }

    // In English no visible text may hold a Chinese character.
    void CheckEnglish(const engine::Node* node, std::vector<std::string>& problems) {
        if (!node->ActiveSelf()) return;
        if (auto* text = node->GetComponent<engine::Text>(); text && text->Enabled()) {
            const std::string visible = text->VisibleText();
            if (HasCjk(visible) && !ShowsALanguageName(visible))
                problems.push_back(node->Path() + ": Chinese in English: \"" + visible + "\"");
        }
        for (size_t i = 0; i < node->ChildCount(); ++i) CheckEnglish(node->Child(i), problems);
    }

    // Problems of one open screen: graphics outside the canvas, texts larger than their box.
    void CheckLayout(const engine::Node* node, std::vector<std::string>& problems, bool clipped = false) {
        if (!node->ActiveSelf() || node->Tag() == kMayLeaveScreen) return;
        const engine::Vec2 canvasSize = canvas().CanvasSize();
        const engine::Rect r = node->Rect().WorldRect();
        const bool visible = Draws(node);
        if (visible && !clipped && r.w > 0.5f && r.h > 0.5f &&
            (r.x < -1 || r.y < -1 || r.Max().x > canvasSize.x + 1 || r.Max().y > canvasSize.y + 1)) {
            problems.push_back(Describe(node, "lies outside the screen", r));
        }
        if (auto* text = node->GetComponent<engine::Text>(); text && text->Enabled() && !text->text.empty()) {
            const engine::Vec2 size = node->Rect().Size();
            const auto& layout = text->Layout();
            if (!clipped) {
                inked.push_back({node, InkRect(*text, r)});
                CheckScreenMargin(node, InkRect(*text, r), problems);
            }
            CheckButtonLabel(node, *text, r, problems);
            if (layout.contentHeight > size.y + 1 || (!text->wrap && layout.contentWidth > size.x + 1))
                problems.push_back(Describe(node,
                                            "text does not fit its box (" +
                                                std::to_string(layout.contentWidth) + " x " +
                                                std::to_string(layout.contentHeight) + ")",
                                            r));
        }
        const bool clipsChildren = node->GetComponent<engine::RectMask2D>() != nullptr;
        CheckTouchBoxes(node, problems);
        CheckCloseButton(node, problems);
        for (size_t i = 0; i < node->ChildCount(); ++i)
            CheckLayout(node->Child(i), problems, clipped || clipsChildren);
    }
    // Controls side by side never share a strip of screen: a press there would be taken by
    // whichever is drawn last, which a player cannot tell.
    void CheckTouchBoxes(const engine::Node* parent, std::vector<std::string>& problems) {
        std::vector<const engine::Node*> controls;
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            const engine::Node* child = parent->Child(i);
            auto* control = child->GetComponent<engine::Selectable>();
            if (child->ActiveSelf() && control && control->Enabled()) controls.push_back(child);
        }
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const engine::Rect a = controls[i]->Rect().WorldRect(), b = controls[j]->Rect().WorldRect();
                const float dx = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
                const float dy = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
                if (dx > 0.5f && dy > 0.5f)
                    problems.push_back(Describe(controls[i],
                                                "touch box overlaps " + controls[j]->Name() + " by " +
                                                    std::to_string(std::min(dx, dy)),
                                                a));
            }
    }
    // One close button on every screen: the close picture is the button itself, at one size.
    void CheckCloseButton(const engine::Node* node, std::vector<std::string>& problems) {
        constexpr float kCloseSize = 96.0f;
        auto* img = node->GetComponent<engine::Image>();
        if (!img || !img->Enabled() || img->sprite != "SA_UI/btn_close") return;
        const engine::Rect r = node->Rect().WorldRect();
        if (std::abs(r.w - kCloseSize) > 0.5f || std::abs(r.h - kCloseSize) > 0.5f)
            problems.push_back(
                Describe(node, "close button not " + std::to_string(kCloseSize) + " square", r));
        if (!node->GetComponent<engine::Selectable>())
            problems.push_back(Describe(node, "close picture on a node that is not the button", r));
    }
    // Lines of text keep a few units from the screen's sides: a phone's rounded corners and
    // bezel eat into what touches them.
    void CheckScreenMargin(const engine::Node* node, const engine::Rect& ink,
                           std::vector<std::string>& problems) {
        constexpr float kScreenMargin = 8.0f;
        const float width = canvas().CanvasSize().x;
        if (ink.w > 0.5f && (ink.x < kScreenMargin || ink.Max().x > width - kScreenMargin))
            problems.push_back(
                Describe(node, "text within " + std::to_string(kScreenMargin) + " of the screen side", ink));
    }
    // A button's caption keeps clear of the button's sides (its picture has a rim and a
    // shadow), so a longer language or the large text size never reaches the edge.
    void CheckButtonLabel(const engine::Node* node, const engine::Text& text, const engine::Rect& r,
                          std::vector<std::string>& problems) {
        constexpr float kLabelPadding = 8.0f;
        const engine::Node* button = node->Parent();
        if (!button || !button->GetComponent<engine::Button>()) return;
        const engine::Rect b = button->Rect().WorldRect();
        const engine::Vec2 local = button->Rect().Size();
        const float scale = local.x > 0 ? b.w / local.x : 1.0f;
        const engine::Rect ink = InkRect(text, r);
        const float middle = ink.y + 0.5f * ink.h;
        if (middle < b.y || middle > b.Max().y) return;  // a caption under an icon button
        const float room = std::min(ink.x - b.x, b.Max().x - ink.Max().x) / scale;
        if (room < kLabelPadding)
            problems.push_back(
                Describe(node, "caption " + std::to_string(room) + " from its button's side", b));
    }
    // Where a text's lines are drawn: its laid-out size placed in its box by its alignment.
    static engine::Rect InkRect(const engine::Text& text, const engine::Rect& world) {
        const engine::Vec2 local = text.GetNode()->Rect().Size();
        const float sx = local.x > 0 ? world.w / local.x : 1.0f, sy = local.y > 0 ? world.h / local.y : 1.0f;
        const float w = text.Layout().contentWidth * sx, h = text.Layout().contentHeight * sy;
        const float col = engine::AnchorX(text.alignment);
        const float rowFromBottom = 1.0f - engine::AnchorY(text.alignment);
        return {world.x + (world.w - w) * col, world.y + (world.h - h) * rowFromBottom, w, h};
    }
    // Pairs of visible texts whose lines cross by more than a couple of units.
    void CheckOverlaps(std::vector<std::string>& problems) const {
        for (size_t i = 0; i < inked.size(); ++i)
            for (size_t j = i + 1; j < inked.size(); ++j) {
                const engine::Rect &a = inked[i].second, &b = inked[j].second;
                const float dx = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
                const float dy = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
                if (dx > 2 && dy > 2)
                    problems.push_back(inked[i].first->Path() + " and " + inked[j].first->Path() +
                                       " are drawn over each other");
            }
    }
    std::vector<std::pair<const engine::Node*, engine::Rect>> inked;  // visible texts of the open screen
    bool hintShownBefore_ = false;

    // Opening animations (panels scaling in, the battle's curtain) run to their end, so the
    // checks and the pictures see the screen as the player does once it is open. A screen
    // still animating after kMaxOpening is a fault of its own.
    void SettleOpening(const std::string& screen) {
        constexpr double kMinOpening = 0.4, kMaxOpening = 3.0, dt = 1.0 / 60.0;
        StepSeconds(kMinOpening, dt);
        double waited = kMinOpening;
        for (; engine::TweenManager::Instance().AnyFinitePlaying() && waited < kMaxOpening; waited += dt)
            Step(1, dt);
        EXPECT_FALSE(engine::TweenManager::Instance().AnyFinitePlaying())
            << screen << " is still animating " << kMaxOpening << " s after it opened";
    }

    // The frame as drawn (LC_SCREEN_SHOTS=<folder> saves every walked screen as a PNG for a
    // person to look at), then the checks on its draw list and on the frame drawn without texts.
    void CheckDrawn(const engine::Node* screen, const std::string& name, std::vector<std::string>& problems) {
        std::string error;
        auto surface = engine::OffscreenSurface::Create(GetParam().w, GetParam().h, &error);
        ASSERT_TRUE(surface) << error;
        engine::SceneRenderer renderer(surface->Renderer());
        renderer.DrawFrame(canvas(), *surface);
        if (const char* dir = std::getenv("LC_SCREEN_SHOTS")) {
            std::filesystem::create_directories(dir);
            const auto file = std::filesystem::path(dir) / (name + "_" + Name(GetParam()) + ".png");
            EXPECT_EQ(IMG_SavePNG(surface->Pixels(), file.string().c_str()), 0) << SDL_GetError();
        }
        engine::DrawList list, noTexts;
        engine::DrawListBuilder::Build(canvas(), list);
        for (const engine::DrawCommand& cmd : list.commands)
            if (cmd.kind != engine::DrawCommand::Kind::Text) noTexts.commands.push_back(cmd);
        renderer.Draw(canvas(), noTexts, renderer.LastViewport());
        const test::ScreenLookChecks look(list, surface->Pixels(), canvas().ScaleFactor(),
                                          renderer.LastViewport(), canvas().CanvasSize());
        // Each check's findings count unless the screen's fault of that kind is still open.
        auto keep = [&](const char* kind, std::vector<std::string> found) {
            if (kOpenLookFaults.count({name, kind}) && !std::getenv("LC_ALL_LOOK")) return;
            problems.insert(problems.end(), found.begin(), found.end());
        };
        std::vector<std::string> found;
        look.CheckContrast(screen, found);
        keep("contrast", std::exchange(found, {}));
        look.CheckTouchTargets(screen, found);
        keep("touch", std::exchange(found, {}));
        look.CheckTextsOverControls(screen, found);
        keep("over", std::exchange(found, {}));
        test::ScreenLookChecks::CheckNumberDigits(screen, found);
        keep("digits", std::exchange(found, {}));
        look.CheckEmptyPanels(screen, found);
        keep("empty", std::exchange(found, {}));
    }
    static bool Draws(const engine::Node* node) {
        if (auto* img = node->GetComponent<engine::Image>(); img && img->Enabled() && img->color.a > 0)
            return true;
        auto* text = node->GetComponent<engine::Text>();
        return text && text->Enabled() && !text->text.empty();
    }
    std::string Describe(const engine::Node* node, const std::string& what, const engine::Rect& r) {
        std::ostringstream s;
        s << node->Path() << ": " << what << " [" << r.x << ", " << r.y << ", " << r.w << " x " << r.h
          << "] on " << canvas().CanvasSize().x << " x " << canvas().CanvasSize().y;
        return s.str();
    }
};

TEST_P(AllScreensTest, EveryRegisteredScreenOpensCleanly) {
    const auto names = ScreenRegistry::Instance().ShippedNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        errors.clear();
        UIFind::ClearMisses();
        const test::ScreenSamples::Prepare* prepare = test::ScreenSamples::Find(name);
        UIBase* screen = ui().Open(name, prepare ? (*prepare)() : UIArgs{});
        if (!screen) {
            ADD_FAILURE() << "no template " << GameSettings::Instance().PrefabPath << "/" << name
                          << ".json, or its root has no " << name << " widget";
            continue;
        }
        EXPECT_EQ(screen->GetNode()->Name(), name);
        Step(3);
        SettleOpening(name);
        for (const auto& miss : UIFind::Misses()) ADD_FAILURE() << miss;
        for (const auto& e : errors) ADD_FAILURE() << e;
        std::vector<std::string> problems;
        inked.clear();
        CheckLayout(screen->GetNode(), problems);
        CheckOverlaps(problems);
        CheckRawText(screen->GetNode(), problems);
        if (GetParam().language == LocalizationLanguage::English) CheckEnglish(screen->GetNode(), problems);
        CheckDrawn(screen->GetNode(), name, problems);
        for (const auto& p : problems) ADD_FAILURE() << p;
        ui().Close(name);
    }
}

TEST(ScreenTemplatesTest, EveryScreenTemplateHasARegisteredClass) {
    const std::filesystem::path folder = std::filesystem::path(LC_SOURCE_DIR) / "assets" / "ui";
    int screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || stem.rfind("UI", 0) != 0 || kNotScreens.count(stem))
            continue;
        ++screens;
        EXPECT_TRUE(ScreenRegistry::Instance().Has(stem))
            << entry.path() << " has no registered screen class";
    }
    EXPECT_GT(screens, 0);
}

// The drawn-frame checks' own measures: the faults the walk was blind to fail them.
TEST(ScreenLookChecksTest, ContrastAndDecimalsMeasureWhatAPlayerSees) {
    const auto hex = [](const char* h) { return engine::Color::FromHex(h).value(); };
    EXPECT_NEAR(test::ScreenLookChecks::Contrast(hex("#FFFFFF"), hex("#000000")), 21.0f, 0.01f);
    EXPECT_LT(test::ScreenLookChecks::Contrast(hex("#FCCA5F"), hex("#E04545")), 3.0f);  // gold on red
    EXPECT_LT(test::ScreenLookChecks::Contrast(hex("#FFFFFF"), hex("#FCCA5F")), 1.6f);  // white on gold
    EXPECT_GT(test::ScreenLookChecks::Contrast(hex("#FFFFFF"), hex("#1F2742")), 4.5f);  // text on a panel
    const std::pair<const char*, int> numbers[] = {
        {"攻击：42.0000000298023", 13}, {"-48.1/132.2", 1}, {"+0.14", 2}, {"Lv:12", 0}, {"3.0 s", 1}};
    for (const auto& [text, decimals] : numbers)
        EXPECT_EQ(test::ScreenLookChecks::MostDecimals(text), decimals) << text;
}

std::vector<Screen> Looks() {
    std::vector<Screen> all;
    for (const Screen phone : {Screen{750, 1334}, Screen{720, 1280}, Screen{1080, 2340}})
        for (const LocalizationLanguage language :
             {LocalizationLanguage::ChineseSimplified, LocalizationLanguage::English})
            for (const TextSize size : {TextSize::Standard, TextSize::Large})
                all.push_back(Screen{phone.w, phone.h, language, size});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Phones, AllScreensTest, ::testing::ValuesIn(Looks()),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace lc
