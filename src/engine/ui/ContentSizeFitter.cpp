#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace lc::engine {

void ContentSizeFitter::Fit() {
    Node* n = GetNode();
    if (!n || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    Vec2 preferred;
    if (auto* g = n->GetComponent<LayoutGroup>(); g && g->Enabled()) {
        preferred = g->PreferredSize();
    } else if (auto* t = n->GetComponent<Text>()) {
        // A text that grows sideways does not wrap: its height follows the single line.
        preferred = horizontalFit == FitMode::PreferredSize ? t->UnwrappedSize() : t->PreferredSize();
    } else {
        return;
    }
    Vec2 size = n->Rect().Size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    n->Rect().SetSize(size);
}

}  // namespace lc::engine
