#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/TextLayout.h"

namespace lc::engine {
class Canvas;
class Node;
}  // namespace lc::engine

namespace lc::test {

// What a player notices on an open screen, measured on what is drawn: the draw list of the
// frame (order, clips, text runs with their final colours) and the frame's pixels with every
// text left out (what lies behind the texts).
//  - text contrast against the pixels behind it: 4.5:1, 3:1 from 24 px up (an outline of 2 px
//    or more counts as what lies behind);
//  - touch targets of at least 96 x 96 and, on a tall phone, outside the safe strips;
//  - no text drawn over a control it does not belong to;
//  - no number with more decimals than any format of the game (two);
//  - no panel whose content covers less than a set share of it.
class ScreenLookChecks {
  public:
    static constexpr float kMinContrast = 4.5f, kMinLargeContrast = 3.0f, kLargeText = 24.0f;
    static constexpr float kMinTouch = 96.0f, kTopSafe = 88.0f, kBottomSafe = 68.0f, kTallRate = 1.9f;
    static constexpr float kMinPanelCover = 0.12f;  // share of a panel its content covers
    static constexpr float kMinPanelSide = 160.0f;  // smaller panels are cards and slots

    // `list` is the frame's draw list, `background` the frame drawn without its texts, at
    // `pixelsPerUnit` in the viewport `vp`.
    ScreenLookChecks(const engine::DrawList& list, SDL_Surface* background, float pixelsPerUnit, SDL_Rect vp,
                     engine::Vec2 canvasSize);

    void CheckContrast(const engine::Node* screen, std::vector<std::string>& problems) const;
    void CheckTouchTargets(const engine::Node* screen, std::vector<std::string>& problems) const;
    void CheckTextsOverControls(const engine::Node* screen, std::vector<std::string>& problems) const;
    static void CheckNumberDigits(const engine::Node* screen, std::vector<std::string>& problems);
    void CheckEmptyPanels(const engine::Node* screen, std::vector<std::string>& problems) const;

    // WCAG contrast ratio of two opaque colours.
    static float Contrast(engine::Color a, engine::Color b);
    // The decimals of the longest fraction in a text ("0.14" -> 2), 0 without one.
    static int MostDecimals(const std::string& text);

  private:
    struct Placed {
        const engine::DrawCommand* cmd;
        engine::Rect clip;  // what of the canvas the command may draw into
    };
    std::vector<Placed> placed_;
    SDL_Surface* background_;
    float s_;
    SDL_Rect vp_;
    engine::Vec2 canvasSize_;

    engine::Color BackgroundAt(int px, int py) const;
    float RunContrast(const Placed& p, const engine::TextRun& run, engine::Rect box) const;
    static bool Under(const engine::Node* node, const engine::Node* root);
    bool IsBackdrop(engine::Rect r) const;
};

}  // namespace lc::test
