#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/sdl/AtlasTextures.h"
#include "engine/sdl/ImageDrawer.h"
#include "engine/sdl/TextRasterCache.h"
#include "engine/ui/DrawList.h"

namespace lc::engine {

class Canvas;
class RenderSurface;

// Draws a canvas through SDL_Renderer. The canvas is fitted to the surface: a
// portrait screen uses all of it, a too-wide one gets side bars (letterbox).
class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    // The part of a surface of this many pixels that the canvas covers.
    static SDL_Rect Viewport(int pixelWidth, int pixelHeight, float referenceWidth, float referenceHeight);

    // Gives the canvas the viewport size of a surface of this many pixels; true when it changed
    // (the layout must then run again before drawing).
    static bool FitCanvas(Canvas& canvas, int pixelWidth, int pixelHeight);

    // Sizes the canvas to the surface (FitCanvas), builds its draw list and draws it.
    void DrawFrame(Canvas& canvas, RenderSurface& surface);
    // The same, unless the list shows what the last frame drawn here showed at the same size:
    // then nothing is drawn and false is returned (the window keeps the presented picture).
    bool DrawFrameIfChanged(Canvas& canvas, RenderSurface& surface);
    // The next DrawFrameIfChanged draws whatever it shows (the window's picture was lost).
    void Invalidate() { drawnValid_ = false; }
    // Draws an already built list into the viewport.
    void Draw(const Canvas& canvas, const DrawList& list, const SDL_Rect& viewport);

    TextRasterCache& Texts() { return texts_; }
    const SDL_Rect& LastViewport() const { return viewport_; }

  private:
    void DrawText(const DrawCommand& cmd, float s, const SDL_Rect& vp);
    void SetClip(const Rect& r, float s, const SDL_Rect& vp);
    void DrawSolid(const Color& c, SDL_FRect dst);
    std::uint64_t FrameFingerprint(const Canvas& canvas, const SDL_Rect& vp) const;
    void DrawFontMissing(const SDL_Rect& vp);

    SDL_Renderer* renderer_;
    AtlasTextures atlases_;
    ImageDrawer images_;
    TextRasterCache texts_;
    DrawList list_;
    SDL_Rect viewport_{0, 0, 0, 0};
    std::uint64_t drawnFingerprint_ = 0;
    bool drawnValid_ = false;
};

}  // namespace lc::engine
