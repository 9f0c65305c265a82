#include "battle/combat/BattleSkillData.h"

namespace lc {

void BattleSkillData::UpdateData() {
    changeParamType = -1;
    skillEffectLastValue = 0.0f;
    if (!configSkill || !configSkill->effect) return;
    const auto& effect = *configSkill->effect;
    if (!effect.empty()) changeParamType = static_cast<int>(effect[0]);
    if (effect.size() > 1) isEffectRate = effect[1] == 0.0f;
    if (configSkillLv && effect.size() > 2) skillEffectLastValue = effect[2] * configSkillLv->skillEffectRate;
}

}  // namespace lc
