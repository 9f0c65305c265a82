#include "ui/battle/UIBattleEffectItem.h"

#include "core/scene/TemplateProps.h"
#include "engine/scene/Node.h"
#include "ui/battle/UIBattleEffectMask.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<UIBattleEffectItem>(
    "UIBattleEffectItem", {{"effectObj", TemplateProps::Ref(&UIBattleEffectItem::effectObj)}});
}  // namespace

void UIBattleEffectItem::OnEnable() {
    if (engine::Node* effect = effectObj.Get()) effect->SetActive(!UIBattleEffectMask::hasUI);
}

}  // namespace lc
