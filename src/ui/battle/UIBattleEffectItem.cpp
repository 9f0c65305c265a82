#include "ui/battle/UIBattleEffectItem.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodeRefs.h"
#include "ui/battle/UIBattleEffectMask.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<UIBattleEffectItem>(
    "UIBattleEffectItem", {{"effectObj", TemplateProps::Ref(&UIBattleEffectItem::effectObj)}});
}  // namespace

void UIBattleEffectItem::RemapReferences(const engine::NodeMap& map) {
    engine::RemapRef(effectObj, map);
}

void UIBattleEffectItem::OnEnable() {
    if (engine::Node* effect = effectObj.Get()) effect->SetActive(!UIBattleEffectMask::hasUI);
}

}  // namespace lc
