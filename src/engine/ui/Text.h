#pragma once

#include <string>

#include "engine/scene/Vec2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace lc::engine {

// A text in the node's rectangle, with optional rich-text mark-up and an outline.
// Texts do not catch pointer raycasts unless raycastTarget is set.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;  // off: lines run past the right edge
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // pixels; 0 = no outline

    Text() : Graphic(Kind::Text) { raycastTarget = false; }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    bool AssignFrom(const Component& original) override { return AssignAs(*this, original); }

    void SetText(std::string t) { text = std::move(t); }
    // Lines laid out in the node's current rectangle with TextMeasurer::Current(); cached until
    // the text, its style, the rectangle or the measurer changes.
    const TextLayout& Layout() const;
    // Width of the longest line without wrapping, and the height when wrapped at the current
    // width (what a content size fitter uses).
    Vec2 PreferredSize() const;
    // Size of the text laid out without wrapping.
    Vec2 UnwrappedSize() const;
    // Visible characters, without mark-up.
    std::string VisibleText() const;

    // Every text's font sizes (rich-text sizes too) are multiplied by this when laid out: the
    // player's text-size setting. 1 = as the templates say.
    static void SetSizeScale(float scale);
    static float SizeScale();

  private:
    // The text itself is kept beside the key, so checking a still text copies nothing.
    struct CacheKey {
        int fontSize = 0;
        bool bold = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0;
        bool richText = false;
        bool wrap = false;
        Color color;
        Vec2 size;
        float sizeScale = 1.0f;
        unsigned generation = 0;
        bool operator==(const CacheKey&) const = default;
    };
    struct Cache {
        CacheKey key;
        std::string text;
        TextLayout layout;
        bool valid = false;
    };
    CacheKey Key(Vec2 size, bool wrapped) const;
    const TextLayout& Cached(bool wrapped) const;

    mutable Cache cache_[2];  // unwrapped, wrapped
};

}  // namespace lc::engine
