#include "ui/widgets/WholeRowsBox.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace lc {

namespace {

// The lowest point of a row and its children, in world units (y up).
float RowBottom(const engine::Node& row) {
    float bottom = row.Rect().WorldRect().y;
    for (size_t i = 0; i < row.ChildCount(); ++i)
        if (row.Child(i)->ActiveSelf()) bottom = std::min(bottom, row.Child(i)->Rect().WorldRect().y);
    return bottom;
}

}  // namespace

float WholeRowsBox::FittedHeight() const {
    const engine::Node* view = scrollView.Get();
    const auto* scroll = view ? view->GetComponent<engine::ScrollView>() : nullptr;
    const engine::Node* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return room_;
    const engine::Node* viewport = scroll->viewport.Get() ? scroll->viewport.Get() : view;
    const float inset = GetNode()->Rect().Size().y - viewport->Rect().Size().y;
    // Each row's top and bottom, down from the content's top.
    const float contentTop = content->Rect().WorldRect().Max().y;
    std::vector<std::pair<float, float>> rows;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        const engine::Node* row = content->Child(i);
        if (row->ActiveSelf())
            rows.push_back({contentTop - row->Rect().WorldRect().Max().y, contentTop - RowBottom(*row)});
    }
    float fitted = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        // Below the last row shown: the list's top padding again, but none of the next row.
        float shown = rows[k].second + rows.front().first;
        if (k + 1 < rows.size()) shown = std::max(rows[k].second, std::min(shown, rows[k + 1].first));
        if (shown + inset > room_) break;
        fitted = shown + inset;
    }
    return fitted > 0 ? fitted : room_;
}

void WholeRowsBox::Update(float) {
    engine::RectTransform& rect = GetNode()->Rect();
    if (room_ <= 0) {
        room_ = rect.Size().y;
        top_ = rect.AnchoredPosition().y;
    }
    const float height = FittedHeight();
    if (std::abs(rect.Size().y - height) < 0.5f) return;
    rect.SetSize({rect.Size().x, height});
    // Half the height given up goes above the box, half below, whatever its pivot.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, top_ + (0.5f - rect.Pivot().y) * (room_ - height)});
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<WholeRowsBox>(
    "WholeRowsBox", {{"scrollView", TemplateProps::Ref(&WholeRowsBox::scrollView)}});
}

}  // namespace lc
