#include "ui/battle/UIBattleEffectMask.h"

#include "core/scene/TemplateProps.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<UIBattleEffectMask>("UIBattleEffectMask");
}  // namespace

void UIBattleEffectMask::Update(float) {
    if (!pending_) return;
    pending_ = false;
    hasUI = true;
}

void UIBattleEffectMask::OnDisable() {
    pending_ = false;
    hasUI = false;
}

}  // namespace lc
