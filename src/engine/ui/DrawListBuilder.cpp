#include "engine/ui/DrawListBuilder.h"

#include <vector>

#include "engine/platform/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace lc::engine {

struct DrawListBuilder::Walk {
    DrawList& out;
    float canvasHeight;
    std::vector<Rect> clips;

    Rect ToScreen(const Rect& r) const { return {r.x, canvasHeight - (r.y + r.h), r.w, r.h}; }

    void Graphics(const Node& node, const RectTransform::Frame& f, float alpha) {
        for (const auto& c : node.Components()) {
            if (!c->Enabled() || c->IsDestroyed()) continue;
            const Graphic* graphic = c->AsGraphic();
            if (!graphic) continue;
            DrawCommand cmd;
            if (graphic->GraphicKind() == Graphic::Kind::Image) {
                cmd.kind = DrawCommand::Kind::Image;
                cmd.image = static_cast<const Image*>(graphic);
            } else {
                const auto* txt = static_cast<const Text*>(graphic);
                if (txt->text.empty()) continue;
                cmd.kind = DrawCommand::Kind::Text;
                cmd.text = txt;
                cmd.layout = &txt->Layout();
            }
            const Graphic& g = *graphic;
            cmd.color = g.color;
            cmd.multiply = {g.tint.r, g.tint.g, g.tint.b, g.tint.a * alpha};
            cmd.color = {cmd.color.r * cmd.multiply.r, cmd.color.g * cmd.multiply.g,
                         cmd.color.b * cmd.multiply.b, cmd.color.a * cmd.multiply.a};
            if (cmd.color.a <= 0.0f) continue;
            cmd.node = &node;
            cmd.rect = ToScreen(f.WorldRect());
            cmd.scale = f.scale;
            cmd.rotation = node.Rect().LocalRotation();
            out.commands.push_back(cmd);
        }
    }

    // The first of each kind on the node that is not being destroyed, as GetComponent finds them.
    struct Parts {
        const CanvasGroup* group = nullptr;
        const RectMask2D* mask = nullptr;
        const InputField* field = nullptr;

        explicit Parts(const Node& node) {
            for (const auto& c : node.Components()) {
                if (c->IsDestroyed()) continue;
                switch (c->DrawRole()) {
                    case Component::DrawPart::Group:
                        if (!group) group = static_cast<const CanvasGroup*>(c.get());
                        break;
                    case Component::DrawPart::Mask:
                        if (!mask) mask = static_cast<const RectMask2D*>(c.get());
                        break;
                    case Component::DrawPart::Field:
                        if (!field) field = static_cast<const InputField*>(c.get());
                        break;
                    case Component::DrawPart::None:
                        break;
                }
            }
        }
    };

    // A focused input field's caret: a solid rectangle (image == nullptr) over its text.
    void Caret(const Node& node, const InputField* field, float alpha) {
        Rect caret;
        if (!field || !field->IsActiveAndEnabled() || !field->CaretVisible(GameTime::UnscaledTime()) ||
            !field->CaretRect(caret))
            return;
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Image;
        cmd.node = &node;
        cmd.rect = ToScreen(caret);
        cmd.color = field->caretColor;
        cmd.color.a *= alpha;
        cmd.multiply = {1, 1, 1, alpha};
        out.commands.push_back(cmd);
    }

    void Visit(const Node& node, const RectTransform::Frame& parent, float alpha) {
        if (!node.ActiveSelf() || node.IsDestroyed()) return;
        RectTransform::Frame f = node.Rect().ChildFrame(parent);
        const Parts parts(node);
        if (const CanvasGroup* g = parts.group; g && g->Enabled()) {
            alpha = g->IgnoreParentGroups() ? g->alpha : alpha * g->alpha;
        }
        if (alpha <= 0.0f) return;
        Graphics(node, f, alpha);
        bool clip = parts.mask && parts.mask->Enabled();
        if (clip) {
            Rect r = ToScreen(f.WorldRect());
            if (!clips.empty()) r = Rect::Intersect(r, clips.back());
            clips.push_back(r);
            DrawCommand push;
            push.kind = DrawCommand::Kind::PushClip;
            push.node = &node;
            push.rect = r;
            out.commands.push_back(push);
        }
        for (size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), f, alpha);
        Caret(node, parts.field, alpha);
        if (clip) {
            clips.pop_back();
            DrawCommand pop;
            pop.kind = DrawCommand::Kind::PopClip;
            pop.node = &node;
            pop.hasClip = !clips.empty();
            if (pop.hasClip) pop.rect = clips.back();
            out.commands.push_back(pop);
        }
    }
};

void DrawListBuilder::Build(const Canvas& canvas, DrawList& out) {
    out.Clear();
    const Node* root = canvas.GetNode();
    if (!root || !root->ActiveInHierarchy()) return;
    Walk walk{out, canvas.CanvasSize().y, {}};
    const Node* parent = root->Parent();
    RectTransform::Frame start = parent ? parent->Rect().WorldFrame() : RectTransform::Frame{};
    walk.Visit(*root, start, CanvasGroup::EffectiveAlpha(parent));
}

}  // namespace lc::engine
