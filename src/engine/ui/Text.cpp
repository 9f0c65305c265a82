#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/ui/TextMeasurer.h"

namespace lc::engine {

Text::CacheKey Text::Key(Vec2 size, bool wrapped) const {
    return {text,     fontSize,        bold,  alignment, lineSpacing,
            richText, wrap && wrapped, color, size,      TextMeasurer::Generation()};
}

const TextLayout& Text::Cached(bool wrapped) const {
    Vec2 size = GetNode() ? GetNode()->Rect().Size() : Vec2{};
    CacheKey key = Key(size, wrapped);
    Cache& c = cache_[wrapped ? 1 : 0];
    if (!c.valid || !(key == c.key)) {
        RichSpan base{{}, color, fontSize, bold};
        auto spans = richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
        TextLayoutOptions opt{size.x, size.y, alignment, lineSpacing, key.wrap};
        c.layout = TextLayout::Build(spans, base, opt, TextMeasurer::Current());
        c.key = std::move(key);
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
