// Renders each prompt headless, over a lobby-like background, to PNG files in
// <build>/look/prompts/ (for a person to look at) and checks that the picture holds the
// prompt's panel and text pixels.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "ScreenTestFixture.h"
#include "core/scene/Util.h"
#include "engine/audio/AudioSystem.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lc {
namespace {

struct Look {
    const char* screen;
    int w, h;
};
void PrintTo(const Look& l, std::ostream* os) {
    *os << l.screen << " " << l.w << "x" << l.h;
}

class PromptLookTest : public test::ScreenTestFixture, public ::testing::WithParamInterface<Look> {
  protected:
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        engine::AtlasSpriteCatalog::Install();
        engine::SdlTextMeasurer::Install();
        SetScreen(GetParam().w, GetParam().h);
        // A stand-in lobby behind the prompt, so the dimmer and panels show as in the game.
        engine::Node* bg = Util::CreateFullscreenUI("lobbyStandIn", ui().LayerNode(UILayer::Normal));
        bg->AddComponent<engine::Image>()->sprite = "SA_UI/bg_deep";
        engine::Node* title = bg->CreateChild("title");
        title->Rect().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        title->Rect().SetAnchoredPosition({0, -200});
        title->Rect().SetSizeDelta({600, 80});
        auto* t = title->AddComponent<engine::Text>();
        t->text = "第 3 层 · 冒险中";
        t->fontSize = 44;
        t->bold = true;
        t->alignment = engine::TextAnchor::MiddleCenter;
    }
    std::filesystem::path Shoot(const std::string& name) {
        std::string error;
        auto surface = engine::OffscreenSurface::Create(GetParam().w, GetParam().h, &error);
        EXPECT_TRUE(surface) << error;
        if (!surface) return {};
        engine::SceneRenderer renderer(surface->Renderer());
        renderer.DrawFrame(canvas(), *surface);
        auto dir = std::filesystem::path(LC_BINARY_DIR) / "look" / "prompts";
        std::filesystem::create_directories(dir);
        auto file =
            dir / (name + "_" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + ".png");
        EXPECT_EQ(IMG_SavePNG(surface->Pixels(), file.string().c_str()), 0) << SDL_GetError();
        surface_ = std::move(surface);
        return file;
    }
    // Share of the pixels inside the node's rectangle that differ from the pixel at its corner:
    // above zero when text or decoration was drawn there.
    double Drawn(const engine::Node* node) {
        SDL_Surface* s = surface_->Pixels();
        const auto r = node->Rect().WorldRect();
        const float k = canvas().ScaleFactor();
        const int h = s->h;
        int x0 = static_cast<int>(r.x * k), x1 = static_cast<int>((r.x + r.w) * k);
        int y0 = h - static_cast<int>((r.y + r.h) * k), y1 = h - static_cast<int>(r.y * k);
        auto px = [&](int x, int y) {
            Uint32 v = 0;
            std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
            return v;
        };
        const Uint32 ref = px(std::clamp(x0 + 2, 0, s->w - 1), std::clamp(y0 + 2, 0, h - 1));
        long differ = 0, total = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x, ++total) differ += px(x, y) != ref;
        return total ? static_cast<double>(differ) / total : 0.0;
    }
    std::unique_ptr<engine::OffscreenSurface> surface_;
};

TEST_P(PromptLookTest, RendersWithItsTexts) {
    const std::string screen = GetParam().screen;
    UIArg::BoolAction answer = [](bool) {};
    UIArg::Action done = [] {};
    std::vector<std::string> textPaths;
    if (screen == "UIPrompt") {
        ui().Open(screen, {"<color=red>钻石不足</color>，无法解锁该英雄"});
        StepSeconds(0.3);
        ui().Open(screen, {"<color=yellow>领取成功</color>"});
        StepSeconds(0.1);
        textPaths = {"UIPrompt/promptItem/textPrompt", "UIPrompt/promptItem_1/textPrompt"};
    } else if (screen == "UIPromptConfirm") {
        ui().Open(
            screen,
            {"首通奖励领取成功！@获得<color=yellow>200</color>金币和<color=yellow>10</color>钻石", done});
        StepSeconds(0.4);
        textPaths = {"UIPromptConfirm/promptItem/textPrompt", "UIPromptConfirm/promptItem/btnConfirm/label"};
    } else {
        const char* q = screen == "UIPromptAD" ? "观看一段广告即可复活并恢复全部生命，是否观看？"
                                               : "确定要撤退吗？@撤退只能带走<color=red>30%</color>的战利品";
        if (screen == "UIPromptAttack")
            ui().Open(screen, {answer});
        else
            ui().Open(screen, {q, answer});
        StepSeconds(0.4);
        textPaths = {screen + "/bg/textInfo", screen + "/bg/title", screen + "/bg/btnCancel/label"};
    }
    Step();
    auto file = Shoot(screen);
    ASSERT_TRUE(std::filesystem::exists(file));
    for (const auto& path : textPaths) {
        engine::Node* n = At(path);
        ASSERT_NE(n, nullptr) << path;
        EXPECT_GT(Drawn(n), 0.01) << path << " shows nothing in " << file;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

std::vector<Look> Looks() {
    std::vector<Look> out;
    for (const char* s : {"UIPrompt", "UIPromptConfirm", "UIPromptBool", "UIPromptAD", "UIPromptAttack"})
        for (auto [w, h] : {std::pair{750, 1334}, {1080, 2340}}) out.push_back({s, w, h});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptLookTest, ::testing::ValuesIn(Looks()), [](const auto& info) {
    return std::string(info.param.screen) + "_" + std::to_string(info.param.w) + "x" +
           std::to_string(info.param.h);
});

}  // namespace
}  // namespace lc
