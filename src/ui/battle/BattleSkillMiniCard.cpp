#include "ui/battle/BattleSkillMiniCard.h"

#include "battle/combat/BattleSkillData.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/UIText.h"

namespace lc {

void BattleSkillMiniCard::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    toggle = root ? root->GetComponent<engine::Toggle>() : nullptr;
    imgSkill_Icon = Find<engine::Image>(root, "imgSkill_Icon");
    textSkillLv = Find<UIText>(root, "textSkillLv");
    if (toggle) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool on) {
            if (on) SoundManager::Instance().PlaySound("btn_");
            if (onClick_ToggleItem) onClick_ToggleItem(this, on);
        });
    }
}

void BattleSkillMiniCard::Show(std::shared_ptr<BattleSkillData> skill) {
    skillData = std::move(skill);
    if (!skillData) return;
    if (textSkillLv) textSkillLv->SetText("Lv" + std::to_string(skillData->skill_Lv));
    if (imgSkill_Icon) {
        imgSkill_Icon->sprite = Skill_IconHelp::GetSprite(skillData->skill_ID).value_or("");
        imgSkill_Icon->SetNativeSize();
    }
    SetActive(true);
}

}  // namespace lc
