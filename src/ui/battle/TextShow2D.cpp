#include "ui/battle/TextShow2D.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/actors/FightEvents.h"
#include "battle/combat/actors/FightText.h"
#include "core/scene/TemplateProps.h"
#include "engine/platform/Presentation.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace lc {

namespace {

TemplateProps::Reader StyleList() {
    return engine::TemplateRegistry::Bound(
        &TextShow2D::styleTemplates,
        [](TextShow2D& c, const nlohmann::ordered_json& v, engine::TemplateContext& ctx) {
            if (!v.is_array()) {
                ctx.Error("expected a list of {\"templateText\": path, \"typeIndex\": n}");
                return;
            }
            c.styleTemplates.assign(v.size(), {});
            for (size_t i = 0; i < v.size(); ++i) {
                const auto& item = v[i];
                if (!item.is_object() || !item.contains("templateText")) {
                    ctx.Error("style " + std::to_string(i) + " has no templateText");
                    continue;
                }
                ctx.NodeReference(item["templateText"], c.styleTemplates[i].templateText);
                c.styleTemplates[i].typeIndex = item.value("typeIndex", static_cast<int>(i));
            }
        },
        [](std::vector<TextShow2D::StyleTemplate>& styles, std::vector<engine::NodeRef*>& out) {
            for (auto& s : styles) out.push_back(&s.templateText);
        });
}

[[maybe_unused]] const bool registered = TemplateProps::Register<TextShow2D>(
    "TextShow2D", {{"animatorOffset", TemplateProps::Vec(&TextShow2D::animatorOffset)},
                   {"animatorTime", TemplateProps::Num(&TextShow2D::animatorTime)},
                   {"easeType", TemplateProps::EaseOf(&TextShow2D::easeType)},
                   {"randomX", TemplateProps::Num(&TextShow2D::randomX)},
                   {"isAnimatorScale", TemplateProps::Flag(&TextShow2D::isAnimatorScale)},
                   {"aniamtorScaleTime", TemplateProps::Num(&TextShow2D::aniamtorScaleTime)},
                   {"styleTemplates", StyleList()}});

}  // namespace

void TextShow2D::OnEnable() {
    if (listening_) return;
    listening_ = true;
    Msg::ShowNumberText.AddListener(this, &TextShow2D::ShowNumberText);
    Msg::ShowStringText.AddListener(this, &TextShow2D::ShowStringText);
}

void TextShow2D::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    Msg::ShowNumberText.RemoveListener(this, &TextShow2D::ShowNumberText);
    Msg::ShowStringText.RemoveListener(this, &TextShow2D::ShowStringText);
}

std::string TextShow2D::NumberText(double value, std::string& builder) {
    builder.clear();
    if (value > 0.0) builder.push_back('+');
    builder.append(FightText::Fixed(value, 1));
    return builder;
}

void TextShow2D::ShowNumberText(engine::Vec2 worldPos, double value, int style) {
    if (!engine::Presentation::Shown()) return;
    if (stringBuilders.empty()) stringBuilders.emplace_back();
    std::string builder = std::move(stringBuilders.back());
    stringBuilders.pop_back();
    std::string text = NumberText(value, builder);
    stringBuilders.push_back(std::move(builder));
    ShowStringText(worldPos, std::move(text), style);
}

size_t TextShow2D::IdleCount(int style) const {
    return style >= 0 && style < static_cast<int>(queueTextList.size()) ? queueTextList[style].size() : 0;
}

size_t TextShow2D::CreatedCount(int style) const {
    return style >= 0 && style < static_cast<int>(counts_.size()) ? counts_[style].created : 0;
}

size_t TextShow2D::PeakInFlight(int style) const {
    return style >= 0 && style < static_cast<int>(counts_.size()) ? counts_[style].peak : 0;
}

engine::Node* TextShow2D::Take(int style) {
    auto& queue = queueTextList[style];
    while (!queue.empty()) {
        engine::NodeRef ref = queue.back();
        queue.pop_back();
        if (engine::Node* n = ref.Get()) return n;
    }
    const engine::Node* proto = styleTemplates[style].templateText.Get();
    if (!proto) return nullptr;
    engine::Node* copy = GetNode()->AddChild(proto->Clone());
    copy->SetName(proto->Name() + "_" + std::to_string(created_));
    copy->SetActive(true);
    ++created_;
    ++counts_[style].created;
    return copy;
}

void TextShow2D::Release(int style, const engine::NodeRef& ref) {
    if (counts_[style].inFlight > 0) --counts_[style].inFlight;
    engine::Node* n = ref.Get();
    std::erase_if(rising_, [n](const engine::NodeRef& r) { return !r.Get() || r.Get() == n; });
    if (!n) return;
    if (auto* text = n->GetComponent<engine::Text>()) text->SetText("");
    n->Rect().SetLocalScale({0.0f, 0.0f});
    queueTextList[style].push_back(ref);
}

float TextShow2D::SpreadDraw() {
    // xorshift32: cheap, repeatable pictures, independent of the fight's draws.
    spreadState_ ^= spreadState_ << 13;
    spreadState_ ^= spreadState_ >> 17;
    spreadState_ ^= spreadState_ << 5;
    return static_cast<float>(spreadState_ >> 8) / static_cast<float>(1u << 24);
}

namespace {
// The box of the letters themselves, in canvas units (the node's box is wider).
engine::Vec2 InkSize(const engine::Node* n) {
    const auto* t = n->GetComponent<engine::Text>();
    return t ? t->PreferredSize() : n->Rect().SizeDelta();
}
}  // namespace

// A hit and a heal (or a critical and a status word) often start in the same frame at one
// fighter: the new text starts just below any rising text it would touch, so they rise as a
// stack at the same speed and stay apart.
engine::Vec2 TextShow2D::ClearOfRising(const engine::Node* node, engine::Vec2 from) const {
    const engine::Vec2 size = InkSize(node);
    for (size_t pass = 0; pass <= rising_.size(); ++pass) {
        bool moved = false;
        for (const engine::NodeRef& ref : rising_) {
            const engine::Node* other = ref.Get();
            if (!other || other == node || !other->ActiveInHierarchy()) continue;
            const auto* text = other->GetComponent<engine::Text>();
            if (text && text->text.empty()) continue;  // back in its pool
            const engine::Vec2 at = other->Rect().WorldPosition();
            const engine::Vec2 otherSize = InkSize(other);
            if (std::fabs(at.x - from.x) * 2.0f >= size.x + otherSize.x) continue;
            if (std::fabs(at.y - from.y) * 2.0f >= size.y + otherSize.y) continue;
            from.y = at.y - (size.y + otherSize.y) * 0.5f;
            moved = true;
        }
        if (!moved) break;
    }
    return from;
}

void TextShow2D::ShowStringText(engine::Vec2 worldPos, std::string text, int style) {
    if (!engine::Presentation::Shown()) return;  // a floating text only decorates
    if (style >= static_cast<int>(queueTextList.size()) && style >= 0) {
        queueTextList.resize(style + 1);
        counts_.resize(style + 1);
    }
    if (style < 0 || style >= static_cast<int>(styleTemplates.size())) return;
    engine::Node* node = Take(style);
    if (!node) return;
    StyleCounts& counts = counts_[style];
    counts.peak = std::max(counts.peak, ++counts.inFlight);
    const engine::Node* proto = styleTemplates[style].templateText.Get();
    const engine::Vec2 scale = proto ? proto->Rect().LocalScale() : engine::Vec2{1.0f, 1.0f};
    node->SetAsLastSibling();  // the newest text draws over the older ones
    node->Rect().SetWorldPosition(worldPos);
    if (auto* t = node->GetComponent<engine::Text>()) t->SetText(text);
    node->Rect().SetLocalScale(scale);
    engine::TweenManager::Instance().KillTarget(node);
    if (isAnimatorScale) {
        node->Rect().SetLocalScale({0.0f, 0.0f});
        engine::Tweens::Scale(node, scale, aniamtorScaleTime);
    }
    engine::Vec2 from = node->Rect().WorldPosition();
    from.x += randomX * (SpreadDraw() - 0.5f);
    from = ClearOfRising(node, from);
    node->Rect().SetWorldPosition(from);
    rising_.push_back(node->Ref());
    engine::NodeRef ref = node->Ref();
    engine::NodeRef self = GetNode()->Ref();
    engine::Tweens::Move(node, from + animatorOffset, animatorTime)
        ->SetEase(easeType)
        .OnComplete([this, self, ref, style] {
            if (self.Get()) Release(style, ref);
        });
}

}  // namespace lc
