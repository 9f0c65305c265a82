#include "ui/battle/BattleMiniParam.h"

#include "battle/combat/actors/FightText.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "roles/BaseRoleData.h"

namespace lc {

namespace {

[[maybe_unused]] const bool registered = TemplateProps::Register<BattleMiniParam>("BattleMiniParam");

void Set(engine::Text* text, double value, int decimals) {
    if (text) text->SetText(FightText::Fixed(value, decimals));
}

}  // namespace

std::unique_ptr<engine::Component> BattleMiniParam::Clone() const {
    return std::make_unique<BattleMiniParam>();  // widget pointers are found again on the copy
}

void BattleMiniParam::InitFind() {
    engine::Node* root = GetNode();
    textAttribute_Atk = Find<engine::Text>(root, "ParentLayout/item/textAttribute_Atk");
    textAttribute_AtkSpeed = Find<engine::Text>(root, "ParentLayout/item (1)/textAttribute_AtkSpeed");
    textAttribute_Crit = Find<engine::Text>(root, "ParentLayout/item (2)/textAttribute_Crit");
    textAttribute_suckBlood = Find<engine::Text>(root, "ParentLayout/item (3)/textAttribute_suckBlood");
    textAttribute_Revive = Find<engine::Text>(root, "ParentLayout/item (4)/textAttribute_Revive");
}

void BattleMiniParam::UpdateShow(const BaseRoleData& roleData) {
    if (!textAttribute_Atk) InitFind();
    Set(textAttribute_Atk, roleData.atk, 1);
    Set(textAttribute_AtkSpeed, roleData.atkSpeed, 1);
    Set(textAttribute_Crit, roleData.crit, 1);
    Set(textAttribute_suckBlood, roleData.suckBlood, 1);
    Set(textAttribute_Revive, roleData.revive, 2);
}

}  // namespace lc
