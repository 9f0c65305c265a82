#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/ui/TextMeasurer.h"

namespace lc::engine {

Text::CacheKey Text::Key(Vec2 size) const {
    return {text,     fontSize, bold,  alignment, lineSpacing,
            richText, wrap,     color, size,      TextMeasurer::Generation()};
}

TextLayout Text::BuildLayout(Vec2 size, bool allowWrap) const {
    RichSpan base{{}, color, fontSize, bold};
    auto spans = richText ? RichText::Parse(text, base) : RichText::Plain(text, base);
    TextLayoutOptions opt{size.x, size.y, alignment, lineSpacing, wrap && allowWrap};
    return TextLayout::Build(spans, base, opt, TextMeasurer::Current());
}

const TextLayout& Text::Layout() const {
    Vec2 size = GetNode() ? GetNode()->Rect().Size() : Vec2{};
    CacheKey key = Key(size);
    if (!hasCache_ || !(key == cachedKey_)) {
        cached_ = BuildLayout(size, true);
        cachedKey_ = std::move(key);
        hasCache_ = true;
    }
    return cached_;
}

Vec2 Text::PreferredSize() const {
    Vec2 size = GetNode() ? GetNode()->Rect().Size() : Vec2{};
    float width = BuildLayout(size, false).contentWidth;
    return {width, Layout().contentHeight};
}

std::string Text::VisibleText() const {
    return richText ? RichText::StripTags(text) : text;
}

}  // namespace lc::engine
