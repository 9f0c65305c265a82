#include "engine/sdl/SceneRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/res/FontCache.h"
#include "engine/scene/Node.h"
#include "engine/sdl/RenderSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

namespace lc::engine {

namespace {

constexpr SDL_Color kBars{0x0D, 0x11, 0x20, 255};
constexpr SDL_Color kBackground{0x14, 0x1A, 0x2E, 255};

std::uint32_t Rgb(const Color& c) {
    auto ch = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

Uint8 Alpha(float a) {
    return static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), atlases_(renderer), images_(renderer, atlases_), texts_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Rect SceneRenderer::Viewport(int w, int h, float refW, float refH) {
    // Never wider than the reference portrait shape; taller phones use the whole height.
    int maxW = static_cast<int>(std::lround(h * refW / refH));
    if (w <= maxW) return SDL_Rect{0, 0, w, h};
    return SDL_Rect{(w - maxW) / 2, 0, maxW, h};
}

bool SceneRenderer::FitCanvas(Canvas& canvas, int pixelWidth, int pixelHeight) {
    SDL_Rect vp =
        Viewport(pixelWidth, pixelHeight, canvas.referenceResolution.x, canvas.referenceResolution.y);
    if (canvas.ScreenSize().x == vp.w && canvas.ScreenSize().y == vp.h) return false;
    canvas.SetScreenSize(Vec2{float(vp.w), float(vp.h)});
    return true;
}

void SceneRenderer::DrawFrame(Canvas& canvas, RenderSurface& surface) {
    Invalidate();
    DrawFrameIfChanged(canvas, surface);
}

bool SceneRenderer::DrawFrameIfChanged(Canvas& canvas, RenderSurface& surface) {
    SDL_Rect vp = Viewport(surface.PixelWidth(), surface.PixelHeight(), canvas.referenceResolution.x,
                           canvas.referenceResolution.y);
    FitCanvas(canvas, surface.PixelWidth(), surface.PixelHeight());
    list_.Clear();
    DrawListBuilder::Build(canvas, list_);
    const std::uint64_t fingerprint = FrameFingerprint(canvas, vp);
    if (drawnValid_ && fingerprint == drawnFingerprint_) return false;
    Draw(canvas, list_, vp);
    drawnFingerprint_ = fingerprint;
    drawnValid_ = true;
    return true;
}

// The list at the canvas scale (carets are in it) and where it sits.
std::uint64_t SceneRenderer::FrameFingerprint(const Canvas& canvas, const SDL_Rect& vp) const {
    std::uint64_t h = list_.Fingerprint(canvas.ScaleFactor());
    for (int v : {vp.x, vp.y, vp.w, vp.h}) h = (h ^ std::uint64_t(std::int64_t(v))) * 1099511628211ull;
    return h;
}

void SceneRenderer::Draw(const Canvas& canvas, const DrawList& list, const SDL_Rect& vp) {
    viewport_ = vp;
    SDL_RenderSetClipRect(renderer_, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    bool bars = vp.w < outW || vp.h < outH;
    const SDL_Color& clear = bars ? kBars : kBackground;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
        SDL_RenderFillRect(renderer_, &vp);
    }
    float s = canvas.ScaleFactor();
    for (const DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Image: {
                SDL_FRect dst{vp.x + cmd.rect.x * s, vp.y + cmd.rect.y * s, cmd.rect.w * s, cmd.rect.h * s};
                if (cmd.image)
                    images_.Draw(cmd, dst, s);
                else
                    DrawSolid(cmd.color, dst);
                break;
            }
            case DrawCommand::Kind::Text:
                DrawText(cmd, s, vp);
                break;
            case DrawCommand::Kind::PushClip:
                SetClip(cmd.rect, s, vp);
                break;
            case DrawCommand::Kind::PopClip:
                if (cmd.hasClip)
                    SetClip(cmd.rect, s, vp);
                else
                    SDL_RenderSetClipRect(renderer_, nullptr);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!FontCache::Instance().Available()) DrawFontMissing(vp);
    texts_.EndFrame();
    images_.EndFrame();
}

void SceneRenderer::SetClip(const Rect& r, float s, const SDL_Rect& vp) {
    int x0 = static_cast<int>(std::floor(vp.x + r.x * s)), y0 = static_cast<int>(std::floor(vp.y + r.y * s));
    int x1 = static_cast<int>(std::ceil(vp.x + (r.x + r.w) * s)),
        y1 = static_cast<int>(std::ceil(vp.y + (r.y + r.h) * s));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Each run is rasterised at its size in physical pixels and copied 1:1, so text
// stays sharp at any window size.
void SceneRenderer::DrawText(const DrawCommand& cmd, float s, const SDL_Rect& vp) {
    if (!cmd.text || !cmd.layout) return;
    const Text& text = *cmd.text;
    float groupAlpha = cmd.color.a / std::max(text.color.a, 1e-4f);
    float pixelScale = cmd.scale.y * s;
    int outlinePx = text.outlineWidth > 0 ? std::max(1, int(std::lround(text.outlineWidth * pixelScale))) : 0;
    for (const TextRun& run : cmd.layout->runs) {
        TextRasterKey key;
        key.text = run.text;
        key.pixelSize = std::max(1, int(std::lround(run.size * pixelScale)));
        key.rgb = Rgb(run.color);
        key.bold = run.bold;
        key.outlinePx = outlinePx;
        key.outlineRgb = outlinePx ? Rgb(text.outlineColor) : 0;
        const TextRasterCache::Raster& r = texts_.Get(key);
        if (!r.texture) continue;
        float a = run.color.a * groupAlpha;
        SDL_SetTextureAlphaMod(r.texture, Alpha(a));
        // The layout places baselines; the raster's own baseline sits `ascent` below its top.
        float baseline = run.y + TextMeasurer::Current().Ascent(run.size, run.bold);
        SDL_Rect dst{
            int(std::lround(vp.x + (cmd.rect.x + run.x * cmd.scale.x) * s)) - r.outlinePx,
            int(std::lround(vp.y + (cmd.rect.y + baseline * cmd.scale.y) * s)) - r.ascent - r.outlinePx,
            r.width, r.height};
        SDL_RenderCopy(renderer_, r.texture, nullptr, &dst);
    }
}

// A plain rectangle (an input field's caret), at least a pixel wide so a thin caret shows; the
// renderer keeps blending on between draws.
void SceneRenderer::DrawSolid(const Color& c, SDL_FRect dst) {
    dst.w = std::max(1.0f, dst.w);
    SDL_SetRenderDrawColor(renderer_, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Alpha(c.a));
    SDL_RenderFillRectF(renderer_, &dst);
}

// Without the CJK font every text would be blank: say so in red, in any
// Latin font the system has, so the screen is never silently empty.
void SceneRenderer::DrawFontMissing(const SDL_Rect& vp) {
    SDL_Rect band{vp.x, vp.y + vp.h / 2 - vp.h / 12, vp.w, vp.h / 6};
    SDL_SetRenderDrawColor(renderer_, 0xE0, 0x45, 0x45, 230);
    SDL_RenderFillRect(renderer_, &band);
    static TTF_Font* latin = [] {
        for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}) {
            if (TTF_Font* font = TTF_OpenFont(f, 18)) return font;
        }
        return static_cast<TTF_Font*>(nullptr);
    }();
    if (!latin) return;
    std::string message = "Font missing: " + FontCache::Instance().Error();
    SDL_Surface* lines = TTF_RenderUTF8_Blended_Wrapped(latin, message.c_str(), SDL_Color{255, 255, 255, 255},
                                                        std::max(50, band.w - 20));
    if (!lines) return;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, lines)) {
        SDL_Rect dst{band.x + 10, band.y + 10, lines->w, std::min(lines->h, band.h - 20)};
        SDL_Rect src{0, 0, dst.w, dst.h};
        SDL_RenderCopy(renderer_, t, &src, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(lines);
}

}  // namespace lc::engine
