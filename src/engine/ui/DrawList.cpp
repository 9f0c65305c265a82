#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMeasurer.h"

namespace lc::engine {

namespace {

// FNV-1a over the bytes of each value.
class Hash {
  public:
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    // A position in whole pixels: motion below a pixel does not change the picture's edges.
    void Pixel(float v) { Value(std::lround(v)); }
    // Finer than the renderer's 8 bits per channel, so a step a product of colours would show
    // is never lost to rounding here.
    void Colour(const Color& c) {
        for (float v : {c.r, c.g, c.b, c.a}) Value(std::lround(v * 4096.0f));
    }
    std::uint64_t Get() const { return h_; }

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

void AddEdges(Hash& h, const Rect& r, float s) {
    h.Pixel(r.x * s);
    h.Pixel(r.y * s);
    h.Pixel((r.x + r.w) * s);
    h.Pixel((r.y + r.h) * s);
}

// Clips cover every pixel they touch (SceneRenderer::SetClip).
void AddClip(Hash& h, const Rect& r, float s) {
    h.Value(std::floor(r.x * s));
    h.Value(std::floor(r.y * s));
    h.Value(std::ceil((r.x + r.w) * s));
    h.Value(std::ceil((r.y + r.h) * s));
}

void AddImage(Hash& h, const Image& img) {
    h.Text(img.sprite);
    h.Value(img.type);
    h.Value(img.fillMethod);
    h.Value(img.fillOrigin);
    h.Value(img.fillAmount);
    h.Value(img.fillClockwise);
    h.Value(img.preserveAspect);
}

// Runs are drawn 1:1 at whole pixels at their size in pixels (SceneRenderer::DrawText).
void AddText(Hash& h, const DrawCommand& c, float s) {
    const float pixelScale = c.scale.y * s;
    h.Colour(c.text->outlineColor);
    h.Value(c.text->outlineWidth > 0 ? std::max(1L, std::lround(c.text->outlineWidth * pixelScale)) : 0L);
    h.Colour(c.text->color);
    for (const TextRun& run : c.layout->runs) {
        h.Text(run.text);
        h.Colour(run.color);
        h.Value(run.bold);
        h.Value(std::lround(run.size * pixelScale));
        h.Pixel((c.rect.x + run.x * c.scale.x) * s);
        const float baseline = run.y + TextMeasurer::Current().Ascent(run.size, run.bold);
        h.Pixel((c.rect.y + baseline * c.scale.y) * s);
    }
}

}  // namespace

std::uint64_t DrawList::Fingerprint(float pixelsPerUnit) const {
    const float s = pixelsPerUnit;
    Hash h;
    h.Value(s);
    h.Value(commands.size());
    for (const DrawCommand& c : commands) {
        h.Value(c.kind);
        h.Value(c.hasClip);
        if (c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip) {
            AddClip(h, c.rect, s);
            continue;
        }
        AddEdges(h, c.rect, s);
        h.Value(c.rotation);
        h.Colour(c.color);
        h.Colour(c.multiply);
        h.Value(c.image != nullptr);  // what it draws, below, not where it lives
        if (c.image) AddImage(h, *c.image);
        if (c.text && c.layout) AddText(h, c, s);
    }
    return h.Get();
}

}  // namespace lc::engine
