#include "engine/input/Raycaster.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace lc::engine {

namespace {

bool HasTarget(const Node& n) {
    for (const auto& c : n.Components()) {
        const Graphic* g = c->AsGraphic();
        if (g && g->raycastTarget && g->Enabled() && !g->IsDestroyed()) return true;
    }
    return false;
}

void Visit(Node& n, const RectTransform::Frame& parent, Vec2 p, std::vector<Node*>& out) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return;
    if (auto* g = n.GetComponent<CanvasGroup>(); g && g->Enabled() && !g->blocksRaycasts) return;
    RectTransform::Frame f = n.Rect().ChildFrame(parent);
    Rect r = f.WorldRect();
    if (auto* m = n.GetComponent<RectMask2D>(); m && m->Enabled() && !r.Contains(p)) return;
    if (HasTarget(n) && r.Contains(p)) out.push_back(&n);
    for (size_t i = 0; i < n.ChildCount(); ++i) Visit(*n.Child(i), f, p, out);
}

}  // namespace

std::vector<Node*> Raycaster::Raycast(const Canvas& canvas, Vec2 point) {
    std::vector<Node*> hits;
    Node* root = canvas.GetNode();
    if (!root || !root->ActiveInHierarchy()) return hits;
    const Node* parent = root->Parent();
    if (parent && !CanvasGroup::BlocksRaycasts(parent)) return hits;
    Visit(*root, parent ? parent->Rect().WorldFrame() : RectTransform::Frame{}, point, hits);
    std::reverse(hits.begin(), hits.end());  // drawn last = in front
    return hits;
}

bool Raycaster::IsHit(const Node& node, Vec2 point) {
    if (!node.ActiveInHierarchy() || !HasTarget(node) || !CanvasGroup::BlocksRaycasts(&node)) return false;
    if (!node.Rect().WorldRect().Contains(point)) return false;
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (auto* m = n->GetComponent<RectMask2D>();
            m && m->Enabled() && !n->Rect().WorldRect().Contains(point))
            return false;
    }
    return true;
}

}  // namespace lc::engine
