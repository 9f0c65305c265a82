#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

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

// The node's placement, and the group's children or the text's look: what Fit reads.
bool ContentSizeFitter::AppendKey(LayoutKey& key) const {
    const Node* n = GetNode();
    const RectTransform& rt = n->Rect();
    key.Add(static_cast<int>(horizontalFit));
    key.Add(static_cast<int>(verticalFit));
    key.Add(rt.AnchorMin());
    key.Add(rt.AnchorMax());
    key.Add(rt.SizeDelta());
    key.Add(n->Parent() ? n->Parent()->Rect().Size() : Vec2{});
    if (auto* g = n->GetComponent<LayoutGroup>(); g && g->Enabled()) {
        key.Add(static_cast<const void*>(g));
        return g->AppendKey(key, false);
    }
    if (auto* t = n->GetComponent<Text>()) {
        key.Add(static_cast<const void*>(t));
        key.Add(std::string_view(t->text));
        key.Add(t->fontSize);
        key.Add(t->bold);
        key.Add(static_cast<int>(t->alignment));
        key.Add(t->lineSpacing);
        key.Add(t->richText);
        key.Add(t->wrap);
        key.Add(Text::SizeScale());
        key.Add(static_cast<std::uint32_t>(TextMeasurer::Generation()));
    }
    return true;
}

bool ContentSizeFitter::FitIfChanged() {
    const bool ran =
        cache_.RunIfChanged([this](LayoutKey& key) { return AppendKey(key); }, [this] { Fit(); });
    // A text's words and style are plain fields that tell nobody: a fitter of a text keeps looking.
    if (GetNode() && GetNode()->GetComponent<Text>()) cache_.MarkDirty();
    return ran;
}

void ContentSizeFitter::LayoutInputsChanged() {
    if (cache_.MarkDirty()) LayoutSystem::NoteDirty();
}

}  // namespace lc::engine
