#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Color.h"

namespace lc::engine {

class Image;
class Node;
class Text;
class TextLayout;

// What the renderer draws for one frame, back to front. All rectangles are in canvas units
// with the origin at the TOP left and y growing down (multiply by Canvas::ScaleFactor() for
// pixels).
struct DrawCommand {
    enum class Kind { Image, Text, PushClip, PopClip };
    Kind kind = Kind::Image;
    const Node* node = nullptr;
    Rect rect;                     // the node's world rectangle (Image/Text); the clip (PushClip/PopClip)
    Vec2 scale{1, 1};              // world scale of the node (text runs and outlines scale by it)
    float rotation = 0;            // degrees counter-clockwise about the rect centre (Image only)
    Color color;                   // final colour: graphic colour x tint x canvas-group alpha
    Color multiply;                // tint x canvas-group alpha alone: a text run colour x this = final
    const Image* image = nullptr;  // Kind::Image: sprite, type, fill
    const Text* text = nullptr;    // Kind::Text: style, outline
    const TextLayout* layout = nullptr;  // Kind::Text: runs relative to rect's top left, unscaled
    bool hasClip = false;                // PopClip: whether a clip remains after popping
};

class DrawList {
  public:
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
    // A hash of what the list shows at this many pixels per canvas unit (edges and text in whole
    // pixels, colours, sprites and fills, text runs): equal values mean the same picture, so a
    // presented frame need not be drawn again.
    std::uint64_t Fingerprint(float pixelsPerUnit) const;
};

}  // namespace lc::engine
