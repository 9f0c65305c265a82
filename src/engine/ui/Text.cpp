#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/ui/TextMeasurer.h"

#include <cmath>

namespace lc::engine {

namespace {
float sizeScale = 1.0f;

int Scaled(int size) {
    return static_cast<int>(std::lround(static_cast<float>(size) * sizeScale));
}
}  // namespace

void Text::SetSizeScale(float scale) {
    sizeScale = scale > 0 ? scale : 1.0f;
}

float Text::SizeScale() {
    return sizeScale;
}

Text::CacheKey Text::Key(Vec2 size, bool wrapped) const {
    return {fontSize,        bold,  alignment, lineSpacing, richText,
            wrap && wrapped, color, size,      sizeScale,   TextMeasurer::Generation()};
}

const TextLayout& Text::Cached(bool wrapped) const {
    Vec2 size = GetNode() ? GetNode()->Rect().Size() : Vec2{};
    CacheKey key = Key(size, wrapped);
    Cache& c = cache_[wrapped ? 1 : 0];
    if (!c.valid || !(key == c.key) || c.text != text) {
        RichSpan base{{}, color, fontSize, bold};
        auto spans = richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
        if (sizeScale != 1.0f) {
            for (RichSpan& span : spans) span.size = Scaled(span.size);
            base.size = Scaled(base.size);
        }
        TextLayoutOptions opt{size.x, size.y, alignment, lineSpacing, key.wrap};
        c.layout = TextLayout::Build(spans, base, opt, TextMeasurer::Current());
        c.key = key;
        c.text = text;
        c.valid = true;
    }
    return c.layout;
}

const TextLayout& Text::Layout() const {
    return Cached(true);
}

Vec2 Text::PreferredSize() const {
    return {Cached(false).contentWidth, Cached(true).contentHeight};
}

Vec2 Text::UnwrappedSize() const {
    return {Cached(false).contentWidth, Cached(false).contentHeight};
}

std::string Text::VisibleText() const {
    return richText ? RichText::StripTags(text) : text;
}

}  // namespace lc::engine
