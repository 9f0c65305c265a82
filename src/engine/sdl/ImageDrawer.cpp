#include "engine/sdl/ImageDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/res/AtlasRegistry.h"
#include "engine/sdl/AtlasTextures.h"
#include "engine/ui/Image.h"

namespace lc::engine {

namespace {

SDL_Color ToSdl(const Color& c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The sprite fitted inside dst keeping its aspect, centred.
SDL_FRect FitAspect(const SDL_FRect& dst, float w, float h) {
    if (w <= 0 || h <= 0) return dst;
    float s = std::min(dst.w / w, dst.h / h);
    return SDL_FRect{dst.x + (dst.w - w * s) / 2, dst.y + (dst.h - h * s) / 2, w * s, h * s};
}

}  // namespace

bool ImageDrawer::Resolve(const DrawCommand& cmd, Source& src) {
    if (cmd.image->sprite.empty()) return true;  // plain colour
    auto found = AtlasRegistry::Instance().FindSprite(cmd.image->sprite);
    if (!found) return false;
    src.texture = textures_.Get(found->atlas);
    if (!src.texture) return false;
    src.sprite = found->rect;
    src.rect =
        SDL_FRect{float(found->rect->x), float(found->rect->y), float(found->rect->w), float(found->rect->h)};
    src.texW = float(found->atlas->Width());
    src.texH = float(found->atlas->Height());
    return true;
}

void ImageDrawer::Draw(const DrawCommand& cmd, const SDL_FRect& dstIn, float pixelsPerUnit) {
    Source src;
    if (!Resolve(cmd, src)) return;  // unknown sprites are rejected when templates load
    SDL_Color tint = ToSdl(cmd.color);
    SDL_FRect dst = dstIn;
    const Image& img = *cmd.image;
    if (img.preserveAspect && src.sprite) dst = FitAspect(dst, src.rect.w, src.rect.h);
    if (img.type == ImageType::Filled) {
        if (img.fillMethod == FillMethod::Radial360)
            Radial(cmd, src, dst, tint);
        else
            Filled(cmd, src, dst, tint);
    } else if (img.type == ImageType::Sliced && src.sprite && src.sprite->IsSliced()) {
        if (!DrawPrescaled(src, dst, pixelsPerUnit, true, tint)) Sliced(src, dst, pixelsPerUnit, tint);
    } else if (src.texture && cmd.rotation == 0 && DrawPrescaled(src, dst, pixelsPerUnit, false, tint)) {
        // drawn from the pre-scaled copy
    } else if (cmd.rotation != 0 && src.texture) {
        SDL_SetTextureColorMod(src.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(src.texture, tint.a);
        SDL_Rect from{int(src.rect.x), int(src.rect.y), int(src.rect.w), int(src.rect.h)};
        SDL_RenderCopyExF(renderer_, src.texture, &from, &dst, -cmd.rotation, nullptr, SDL_FLIP_NONE);
    } else {
        Quad(src, src.rect, dst, tint);
    }
}

// Plain rectangles and copies: the software renderer fills these far faster than triangles.
void ImageDrawer::Quad(const Source& src, const SDL_FRect& from, const SDL_FRect& to, SDL_Color tint) {
    if (to.w <= 0 || to.h <= 0) return;
    if (!src.texture) {
        // Opaque fills need no blending, which makes them a plain memory fill in software.
        SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &to);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureColorMod(src.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(src.texture, tint.a);
    SDL_Rect srcRect{int(std::lround(from.x)), int(std::lround(from.y)),
                     std::max(1, int(std::lround(from.w))), std::max(1, int(std::lround(from.h)))};
    SDL_RenderCopyF(renderer_, src.texture, &srcRect, &to);
}

void ImageDrawer::Sliced(const Source& src, const SDL_FRect& dst, float pixelsPerUnit, SDL_Color tint) {
    const int* b = src.sprite->border;  // l, t, r, b in sprite pixels (= canvas units)
    float l = b[0] * pixelsPerUnit, t = b[1] * pixelsPerUnit, r = b[2] * pixelsPerUnit,
          bt = b[3] * pixelsPerUnit;
    // A rectangle smaller than its borders shrinks them evenly.
    float sx = (l + r) > dst.w ? dst.w / (l + r) : 1.0f;
    float sy = (t + bt) > dst.h ? dst.h / (t + bt) : 1.0f;
    l *= sx, r *= sx, t *= sy, bt *= sy;
    // Whole-pixel edges shared by neighbouring pieces: no seams, no double-blended lines.
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    const int dx[4] = {px(dst.x), px(dst.x + l), px(dst.x + dst.w - r), px(dst.x + dst.w)};
    const int dy[4] = {px(dst.y), px(dst.y + t), px(dst.y + dst.h - bt), px(dst.y + dst.h)};
    const SDL_FRect& s = src.rect;
    const int sxs[4] = {px(s.x), px(s.x) + b[0], px(s.x + s.w) - b[2], px(s.x + s.w)};
    const int sys[4] = {px(s.y), px(s.y) + b[1], px(s.y + s.h) - b[3], px(s.y + s.h)};
    SDL_SetTextureColorMod(src.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(src.texture, tint.a);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect from{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            SDL_Rect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0)
                SDL_RenderCopy(renderer_, src.texture, &from, &to);
        }
    }
}

bool ImageDrawer::DrawPrescaled(const Source& src, const SDL_FRect& dst, float pixelsPerUnit, bool sliced,
                                SDL_Color tint) {
    if (!scaled_.Enabled() || !src.sprite) return false;
    SDL_Rect to{int(std::lround(dst.x)), int(std::lround(dst.y)), 0, 0};
    to.w = int(std::lround(dst.x + dst.w)) - to.x;
    to.h = int(std::lround(dst.y + dst.h)) - to.y;
    if (to.w == src.sprite->w && to.h == src.sprite->h) return false;  // already 1:1
    ScaledSpriteCache::Key key;
    key.atlas = src.texture;
    key.src = SDL_Rect{src.sprite->x, src.sprite->y, src.sprite->w, src.sprite->h};
    if (sliced) std::copy(std::begin(src.sprite->border), std::end(src.sprite->border), key.border);
    key.w = to.w;
    key.h = to.h;
    SDL_Texture* scaled = scaled_.Get(key, [&](SDL_Renderer*, const SDL_Rect& area) {
        SDL_FRect at{0, 0, float(area.w), float(area.h)};
        if (sliced)
            Sliced(src, at, pixelsPerUnit, SDL_Color{255, 255, 255, 255});
        else
            SDL_RenderCopy(renderer_, src.texture, &key.src, &area);
    });
    if (!scaled) return false;
    SDL_SetTextureColorMod(scaled, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scaled, tint.a);
    SDL_RenderCopy(renderer_, scaled, nullptr, &to);
    return true;
}

void ImageDrawer::Filled(const DrawCommand& cmd, const Source& src, const SDL_FRect& dst, SDL_Color tint) {
    const Image& img = *cmd.image;
    float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    SDL_FRect from = src.rect, to = dst;
    if (img.fillMethod == FillMethod::Horizontal) {
        from.w *= f;
        to.w *= f;
        if (img.fillOrigin == 1) {  // fills from the right
            from.x += src.rect.w - from.w;
            to.x += dst.w - to.w;
        }
    } else {
        from.h *= f;
        to.h *= f;
        if (img.fillOrigin == 0) {  // fills from the bottom (screen y grows down)
            from.y += src.rect.h - from.h;
            to.y += dst.h - to.h;
        }
    }
    Quad(src, from, to, tint);
}

// A fan from the centre over the swept angle; the rectangle's corners inside the
// sweep are vertices too, so every triangle lies on one edge and the fill is exact.
void ImageDrawer::Radial(const DrawCommand& cmd, const Source& src, const SDL_FRect& dst, SDL_Color tint) {
    const Image& img = *cmd.image;
    float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (f >= 1) return Quad(src, src.rect, dst, tint);
    constexpr float kPi = 3.14159265358979f;
    // Screen angles (y down): bottom +90, right 0, top -90, left 180; clockwise = increasing.
    static constexpr float kOrigin[4] = {90, 0, -90, 180};
    float start = kOrigin[std::clamp(img.fillOrigin, 0, 3)] * kPi / 180;
    float dir = img.fillClockwise ? 1.0f : -1.0f;
    float sweep = f * 2 * kPi;
    float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, hw = dst.w / 2, hh = dst.h / 2;

    std::vector<float> angles{0};
    for (float corner :
         {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)}) {
        float rel = std::fmod((corner - start) * dir + 4 * kPi, 2 * kPi);
        if (rel > 0 && rel < sweep) angles.push_back(rel);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());

    auto vertex = [&](float px, float py) {
        float u = (src.rect.x + (px - dst.x) / dst.w * src.rect.w) / src.texW;
        float v = (src.rect.y + (py - dst.y) / dst.h * src.rect.h) / src.texH;
        return SDL_Vertex{{px, py}, tint, {u, v}};
    };
    std::vector<SDL_Vertex> verts{vertex(cx, cy)};
    for (float rel : angles) {
        float a = start + dir * rel;
        float c = std::cos(a), s = std::sin(a);
        float t = std::min(std::abs(c) > 1e-6f ? hw / std::abs(c) : 1e9f,
                           std::abs(s) > 1e-6f ? hh / std::abs(s) : 1e9f);
        verts.push_back(vertex(cx + c * t, cy + s * t));
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i + 1)});
    SDL_RenderGeometry(renderer_, src.texture, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

}  // namespace lc::engine
