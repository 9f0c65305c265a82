/*
 * Measures a drawn frame for things a player would notice and appends one readable line per
 * finding to the caller's list. The constructor walks the draw list once and pairs each draw
 * command with the clip in force, and the checks on contrast, texts over controls and empty panels
 * work from those pairs in draw order. Contrast also samples the background picture, which must
 * hold the frame without its texts. Touch targets and number digits are read from the node tree
 * instead. The checks are independent of one another and can run in any order.
 */
#include "ScreenLookChecks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>
#include <sstream>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace lc::test {

namespace {

// Turns an sRGB channel in 0..1 into linear light: the dark end is a straight line, the rest a
// power curve. For example 0.5 becomes about 0.214.
float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored, so a translucent colour
// has to be blended with Over first.
float Luminance(engine::Color c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
// Blends onto a backdrop taken as opaque, so the result has alpha 1. White at alpha 0.5 over black
// gives 0.5 grey.
engine::Color Over(engine::Color top, engine::Color below) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}
// Rectangles that do not meet give a width or height of 0, not a negative one, so callers can test
// the size alone.
engine::Rect Intersect(engine::Rect a, engine::Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Max().x, b.Max().x), y1 = std::min(a.Max().y, b.Max().y);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
engine::Rect Union(engine::Rect a, engine::Rect b) {
    // An empty `a` is dropped, so a default rectangle can start a running union without pulling
    // the result towards 0, 0.
    if (a.w <= 0 || a.h <= 0) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.Max().x, b.Max().x) - x0, std::max(a.Max().y, b.Max().y) - y0};
}
std::string Where(const engine::Node* node, engine::Rect r) {
    std::ostringstream s;
    s << node->Path() << " [" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << "]";
    return s.str();
}
bool IsPanel(const engine::Image& image) {
    return image.sprite == "SA_UI/panel" || image.sprite == "SA_UI/panel_raised";
}
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
// The run's offsets and size are unscaled and relative to the command's rectangle, so both are
// scaled before the corner is added.
engine::Rect RunBox(const engine::DrawCommand& cmd, const engine::TextRun& run) {
    return {cmd.rect.x + run.x * cmd.scale.x, cmd.rect.y + run.y * cmd.scale.y, run.width * cmd.scale.x,
            run.height * cmd.scale.y};
}

// The area that takes a control's presses: the raycast graphics below it, up to the next control.
engine::Rect TouchBox(const engine::Node* node, bool top = true) {
    engine::Rect box{};
    if (!node->ActiveSelf()) return box;
    // `top` is true only for the control being measured. A control nested inside it takes its own
    // presses, so its area does not count towards the outer one.
    if (!top && node->GetComponent<engine::Selectable>()) return box;
    for (const auto& c : node->Components())
        if (const engine::Graphic* g = c->AsGraphic(); g && g->raycastTarget && g->Enabled())
            box = Union(box, node->Rect().WorldRect());
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        const engine::Rect child = TouchBox(node->Child(i), false);
        // An empty child box sits at 0, 0 and would stretch the union to that corner, so it is
        // skipped.
        if (child.w > 0 && child.h > 0) box = Union(box, child);
    }
    return box;
}

// Visits every node under `root` (itself included) whose own active flag is set, skipping the
// subtrees of inactive ones.
template <class Visit>
void ForEachActive(const engine::Node* root, Visit&& visit) {
    // Uses its own stack instead of recursion. A parent is visited before its children, and the
    // last child first, which also sets the order of the reported problems.
    std::vector<const engine::Node*> stack{root};
    while (!stack.empty()) {
        const engine::Node* node = stack.back();
        stack.pop_back();
        if (!node->ActiveSelf()) continue;
        for (size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->Child(i));
        visit(node);
    }
}

}  // namespace

// Keeps pointers into `list` and the `background` pointer without copying either, so both must
// outlive this object and the list must not change meanwhile.
ScreenLookChecks::ScreenLookChecks(const engine::DrawList& list, SDL_Surface* background, float pixelsPerUnit,
                                   SDL_Rect vp, engine::Vec2 canvasSize)
    : background_(background), s_(pixelsPerUnit), vp_(vp), canvasSize_(canvasSize) {
    // The whole canvas is the outermost clip and is not popped even by a surplus PopClip, so
    // back() is valid at every command.
    std::vector<engine::Rect> clips{{0, 0, canvasSize.x, canvasSize.y}};
    for (const engine::DrawCommand& cmd : list.commands) {
        switch (cmd.kind) {
            case engine::DrawCommand::Kind::PushClip:
                // A nested clip can only narrow the one around it, so the top of the stack is the
                // full answer for the commands that follow.
                clips.push_back(Intersect(clips.back(), cmd.rect));
                break;
            case engine::DrawCommand::Kind::PopClip:
                if (clips.size() > 1) clips.pop_back();
                break;
            default:
                placed_.push_back({&cmd, clips.back()});
        }
    }
}

// The order of the colours does not matter. Equal colours give 1, black and white (1 + 0.05) / (0
// + 0.05) = 21, the highest value possible.
float ScreenLookChecks::Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

int ScreenLookChecks::MostDecimals(const std::string& text) {
    // Needs a digit on both sides of the point, so "3." and ".5" do not count. "1.25 and 0.125"
    // gives 3. It is static because compiling a regex is slow.
    static const std::regex fraction(R"(\d\.(\d+))");
    int most = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), fraction), end; it != end; ++it)
        most = std::max(most, static_cast<int>((*it)[1].length()));
    return most;
}

// A backdrop that closes its panel is pressed anywhere around it (safe strips included), and
// the panel's texts lie over it.
bool ScreenLookChecks::IsBackdrop(engine::Rect r) const {
    // On a 750 x 1334 canvas that means at least 675 wide and about 800 high.
    return r.w >= 0.9f * canvasSize_.x && r.h >= 0.6f * canvasSize_.y;
}

// A node counts as under itself, and a null node is under nothing.
bool ScreenLookChecks::Under(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->Parent())
        if (node == root) return true;
    return false;
}

engine::Color ScreenLookChecks::BackgroundAt(int px, int py) const {
    // Clamped because a text box may reach past the picture's edge. The copy below reads four
    // bytes, so the background must be a 32-bit surface.
    px = std::clamp(px, 0, background_->w - 1);
    py = std::clamp(py, 0, background_->h - 1);
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(background_->pixels) + py * background_->pitch + px * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(v, background_->format, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// The contrast three quarters of the run's box reach: a word may sit partly over an icon edge.
float ScreenLookChecks::RunContrast(const Placed& p, const engine::TextRun& run, engine::Rect box) const {
    const engine::Text& text = *p.cmd->text;
    // The command's tint applies to alpha too, so a text that is fading in or out is judged by its
    // faded colour.
    const engine::Color colour{run.color.r * p.cmd->multiply.r, run.color.g * p.cmd->multiply.g,
                               run.color.b * p.cmd->multiply.b, run.color.a * p.cmd->multiply.a};
    std::vector<float> ratios;
    // Draw list rectangles map to pixels without a flip, so their y runs downward, unlike the node
    // rectangles in CheckTouchTargets.
    const int x0 = static_cast<int>(vp_.x + box.x * s_), x1 = static_cast<int>(vp_.x + box.Max().x * s_);
    const int y0 = static_cast<int>(vp_.y + box.y * s_), y1 = static_cast<int>(vp_.y + box.Max().y * s_);
    // Samples every two canvas units, but at least one pixel apart, as a step of 0 would never end
    // the loops.
    const int step = std::max(1, static_cast<int>(s_ * 2));
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) {
            const engine::Color below = BackgroundAt(x, y);
            ratios.push_back(Contrast(Over(colour, below), below));
        }
    // A box that falls between two pixels has no samples. The highest possible ratio lets it pass.
    if (ratios.empty()) return 21.0f;
    std::sort(ratios.begin(), ratios.end());
    // With 40 sorted samples this takes index 10, so the ten worst ones may be lower without
    // failing the text.
    float ratio = ratios[ratios.size() / 4];
    // A wide, mostly opaque outline separates the letters from the picture, so the fill may be
    // judged against the outline instead, whichever ratio is better.
    if (text.outlineWidth >= 2.0f && text.outlineColor.a > 0.5f)
        ratio = std::max(ratio, Contrast(Over(colour, text.outlineColor), text.outlineColor));
    return ratio;
}

void ScreenLookChecks::CheckContrast(const engine::Node* screen, std::vector<std::string>& problems) const {
    for (const Placed& p : placed_) {
        const engine::DrawCommand& cmd = *p.cmd;
        if (cmd.kind != engine::DrawCommand::Kind::Text || !cmd.layout || !Under(cmd.node, screen)) continue;
        for (const engine::TextRun& run : cmd.layout->runs) {
            // Blank runs and runs that are almost transparent after the tint show nothing to read.
            if (Blank(run.text) || run.color.a * cmd.multiply.a < 0.05f) continue;
            // Only the part left by the clip is measured, so text scrolled out of view is not
            // reported.
            const engine::Rect box = Intersect(RunBox(cmd, run), p.clip);
            if (box.w < 1 || box.h < 1) continue;
            // The size is that of the run, not of the whole text, so one text may mix both limits:
            // 24 px needs 3:1, 23 px needs 4.5:1.
            const float need = static_cast<float>(run.size) >= kLargeText ? kMinLargeContrast : kMinContrast;
            const float ratio = RunContrast(p, run, box);
            if (ratio < need) {
                std::ostringstream s;
                s << Where(cmd.node, box) << ": \"" << run.text << "\" at " << run.size << " px has contrast "
                  << ratio << ":1 against what is behind it (needs " << need << ":1)";
                problems.push_back(s.str());
            }
        }
    }
}

void ScreenLookChecks::CheckTouchTargets(const engine::Node* screen,
                                         std::vector<std::string>& problems) const {
    // A 1080 x 2340 shape has a rate of about 2.17 and counts as tall; 750 x 1334 has about 1.78
    // and does not.
    const bool tall = canvasSize_.y >= kTallRate * canvasSize_.x;
    ForEachActive(screen, [&](const engine::Node* node) {
        auto* control = node->GetComponent<engine::Selectable>();
        // A control that is switched off takes no presses, so its size does not matter; the same
        // goes for a faded-out one below.
        if (!control || !control->Enabled() || !control->IsInteractable()) return;
        if (engine::CanvasGroup::EffectiveAlpha(node) < 0.05f) return;
        const engine::Rect box = TouchBox(node);
        if (box.w <= 0 || box.h <= 0) return;
        if (IsBackdrop(box)) return;
        if (box.w < kMinTouch - 0.5f || box.h < kMinTouch - 0.5f)
            problems.push_back(Where(node, box) + ": touch target smaller than " + std::to_string(kMinTouch));
        // y grows upward here, so the top strip lies at the large values. On a canvas 1600 high a
        // control may span from 67.5 to 1512.5, half a unit of slack included. One control can be
        // reported for both size and position.
        if (tall && (box.Max().y > canvasSize_.y - kTopSafe + 0.5f || box.y < kBottomSafe - 0.5f))
            problems.push_back(Where(node, box) + ": touch target inside the tall phone's safe strip");
    });
}

void ScreenLookChecks::CheckTextsOverControls(const engine::Node* screen,
                                              std::vector<std::string>& problems) const {
    struct Control {
        const engine::Node* node;
        engine::Rect drawn;
        size_t last = 0;  // index of its last draw
    };
    std::vector<Control> controls;
    for (size_t i = 0; i < placed_.size(); ++i) {
        const engine::DrawCommand& cmd = *placed_[i].cmd;
        if (cmd.kind != engine::DrawCommand::Kind::Image || !Under(cmd.node, screen)) continue;
        // An image belongs to the nearest control at or above its node. Images without one are
        // decoration and are left out.
        const engine::Node* owner = cmd.node;
        while (owner && !owner->GetComponent<engine::Selectable>()) owner = owner->Parent();
        if (!owner || !Under(owner, screen)) continue;
        const engine::Rect r = Intersect(cmd.rect, placed_[i].clip);
        // All images of one control merge into a single area, and `last` moves on to the latest of
        // them.
        auto it =
            std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.node == owner; });
        if (it == controls.end())
            controls.push_back({owner, r, i});
        else
            it->drawn = Union(it->drawn, r), it->last = i;
    }
    // A second pass, because the areas and last draw indices have to be complete before a text is
    // compared with them.
    for (size_t i = 0; i < placed_.size(); ++i) {
        const engine::DrawCommand& cmd = *placed_[i].cmd;
        if (cmd.kind != engine::DrawCommand::Kind::Text || !cmd.layout || !Under(cmd.node, screen)) continue;
        engine::Rect ink{};
        for (const engine::TextRun& run : cmd.layout->runs)
            if (!Blank(run.text)) ink = Union(ink, Intersect(RunBox(cmd, run), placed_[i].clip));
        if (ink.w < 1 || ink.h < 1) continue;
        for (const Control& c : controls) {
            // A control drawn after the text covers it, which is a different matter. Its own label
            // and the texts of a panel lying over a backdrop are meant to be there.
            if (c.last >= i || Under(cmd.node, c.node) || IsBackdrop(c.drawn)) continue;
            const engine::Rect both = Intersect(ink, c.drawn);
            // Needs more than 2 units of overlap in both directions, so edges that merely touch
            // are not reported.
            if (both.w > 2 && both.h > 2)
                problems.push_back(Where(cmd.node, ink) + ": text drawn over " + Where(c.node, c.drawn));
        }
    }
}

// Reads the text components directly, not the draw list, so it needs no frame and also covers text
// that is clipped away.
void ScreenLookChecks::CheckNumberDigits(const engine::Node* screen, std::vector<std::string>& problems) {
    ForEachActive(screen, [&](const engine::Node* node) {
        auto* text = node->GetComponent<engine::Text>();
        if (!text || !text->Enabled()) return;
        const std::string visible = text->VisibleText();
        // "0.14" passes, "0.125" is reported.
        if (MostDecimals(visible) > 2)
            problems.push_back(node->Path() + ": a number with more digits than its format: \"" + visible +
                               "\"");
    });
}

void ScreenLookChecks::CheckEmptyPanels(const engine::Node* screen,
                                        std::vector<std::string>& problems) const {
    // Coverage is counted in square cells of this side, so content that overlaps other content
    // counts once.
    constexpr float kCell = 8.0f;
    for (size_t i = 0; i < placed_.size(); ++i) {
        const engine::DrawCommand& cmd = *placed_[i].cmd;
        if (cmd.kind != engine::DrawCommand::Kind::Image || !cmd.image || !IsPanel(*cmd.image) ||
            !Under(cmd.node, screen) || cmd.color.a < 0.05f)
            continue;
        const engine::Rect panel = Intersect(cmd.rect, placed_[i].clip);
        // Measured after clipping: a large panel of which only a narrow strip is visible is
        // skipped too.
        if (panel.w < kMinPanelSide || panel.h < kMinPanelSide) continue;
        const int cols = static_cast<int>(panel.w / kCell), rows = static_cast<int>(panel.h / kCell);
        std::vector<char> covered(static_cast<size_t>(cols * rows), 0);
        // Marks each cell the rectangle touches, even partly. Content from 10 to 20 units along
        // the panel starts in cell 1 (8 to 16) and ends in cell 2 (16 to 24). Cutting to the panel
        // first keeps the indices from going negative.
        auto cover = [&](engine::Rect r) {
            r = Intersect(r, panel);
            for (int y = static_cast<int>((r.y - panel.y) / kCell);
                 y < rows && y * kCell + panel.y < r.Max().y; ++y)
                for (int x = static_cast<int>((r.x - panel.x) / kCell);
                     x < cols && x * kCell + panel.x < r.Max().x; ++x)
                    covered[static_cast<size_t>(y) * static_cast<size_t>(cols) + static_cast<size_t>(x)] = 1;
        };
        // Only later commands can lie on top of the panel; what was drawn before is hidden behind
        // it or beside it.
        for (size_t j = i + 1; j < placed_.size(); ++j) {
            const engine::DrawCommand& c = *placed_[j].cmd;
            if (c.color.a < 0.05f && c.kind == engine::DrawCommand::Kind::Image) continue;
            const engine::Rect r = Intersect(c.rect, placed_[j].clip);
            if (r.w >= panel.w - 1 && r.h >= panel.h - 1) continue;  // an overlay or a second panel
            // A slot or card frame is a container: what it holds is content, an empty one is not.
            if (c.kind == engine::DrawCommand::Kind::Image && c.image && IsPanel(*c.image)) continue;
            if (c.kind == engine::DrawCommand::Kind::Image) {
                cover(r);
            } else if (c.layout) {
                // Text counts by its runs, not by its box, so a large text box holding one short
                // word covers little.
                for (const engine::TextRun& run : c.layout->runs)
                    if (!Blank(run.text)) cover(Intersect(RunBox(c, run), placed_[j].clip));
            }
        }
        const float share = static_cast<float>(std::count(covered.begin(), covered.end(), 1)) /
                            static_cast<float>(std::max(1, cols * rows));
        // A panel of 160 x 160 has 20 x 20 = 400 cells and needs 48 of them covered; 47 give
        // 0.1175 and are reported.
        if (share < kMinPanelCover) {
            std::ostringstream s;
            s << Where(cmd.node, panel) << ": the panel looks empty (content covers " << share * 100.0f
              << " % of it; it should shrink or say what will fill it)";
            problems.push_back(s.str());
        }
    }
}

}  // namespace lc::test
