// The advert card as drawn: the map picture at its own proportions, and the slogan band inside
// the picture's rounded frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "../ScreenTestFixture.h"
#include "ads/AdPresenter.h"
#include "core/scene/Util.h"
#include "engine/audio/AudioSystem.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc {
namespace {

class AdOverlayLookTest : public test::ScreenTestFixture {
  protected:
    static constexpr int kW = 750, kH = 1334;
    void SetUp() override {
        ScreenTestFixture::SetUp();
        engine::AudioSystem::Instance().UseNullBackend();
        engine::AtlasSpriteCatalog::Install();
        engine::SdlTextMeasurer::Install();
        SetScreen(kW, kH);
        AdShowInfo info;
        info.kind = AdKind::Reward;
        info.rewardName = Util::LangText("ad_reward_auto_battle");
        ui().Open("UIAdOverlay", {UIArg::Of(info), UIArg::Of(AdPresentation{})});
        StepSeconds(0.5);
    }
    void Draw() {
        std::string error;
        surface_ = engine::OffscreenSurface::Create(kW, kH, &error);
        ASSERT_TRUE(surface_) << error;
        engine::SceneRenderer renderer(surface_->Renderer());
        renderer.DrawFrame(canvas(), *surface_);
    }
    // The drawn pixel at a canvas point (y up), as the surface stores it.
    Uint32 PixelAt(engine::Vec2 p) {
        SDL_Surface* s = surface_->Pixels();
        const float k = canvas().ScaleFactor();
        const int x = static_cast<int>(p.x * k), y = s->h - 1 - static_cast<int>(p.y * k);
        Uint32 v = 0;
        std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
        return v;
    }
    std::unique_ptr<engine::OffscreenSurface> surface_;
};

TEST_F(AdOverlayLookTest, ThePictureKeepsItsProportions) {
    engine::Node* content = At("UIAdOverlay/card/adContent");
    ASSERT_NE(content, nullptr);
    const auto* image = content->GetComponent<engine::Image>();
    const auto sprite = engine::SpriteCatalog::Current()->Find(image->sprite);
    ASSERT_TRUE(sprite) << image->sprite;
    const engine::Vec2 size = content->Rect().Size();
    EXPECT_NEAR(size.x / size.y, static_cast<float>(sprite->width) / sprite->height, 0.01f)
        << "drawn " << size.x << " x " << size.y << ", the picture is " << sprite->width << " x "
        << sprite->height;
}

// The picture's corners are rounded; so are the band's, so the card shows at both bottom
// corners instead of the band's dark square.
TEST_F(AdOverlayLookTest, TheSloganBandFollowsThePicturesRoundedCorners) {
    Draw();
    const engine::Rect picture = At("UIAdOverlay/card/adContent")->Rect().WorldRect();
    const engine::Rect band = At("UIAdOverlay/card/adContent/sloganBg")->Rect().WorldRect();
    EXPECT_GE(band.x, picture.x);
    EXPECT_LE(band.Max().x, picture.Max().x);
    EXPECT_GE(band.y, picture.y);
    const Uint32 card = PixelAt({picture.x - 8, picture.y + 3});
    EXPECT_EQ(PixelAt({picture.x + 3, picture.y + 3}), card) << "bottom-left corner";
    EXPECT_EQ(PixelAt({picture.Max().x - 3, picture.y + 3}), card) << "bottom-right corner";
    EXPECT_NE(PixelAt({band.x + band.w / 2, band.y + 6}), card) << "the band is drawn";
}

}  // namespace
}  // namespace lc
