#include "ui/battle/UIBattleAttributeDesc.h"

#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/LocalizationManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelEnemyData.h"
#include "ui/battle/BattleDescTabs.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleAttributeDesc, {})

void UIBattleAttributeDesc::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    textHeroName = Find<UIText>(root, "view/textHeroName");
    textMonsterName = Find<UIText>(root, "view/textMonsterName");
    heroLines = std::make_shared<ItemAry<BattleAttributeLine>>(UIFind::NodeAt(root, "view/heroInfoParent"));
    monsterLines =
        std::make_shared<ItemAry<BattleAttributeLine>>(UIFind::NodeAt(root, "view/monsterInfoParent"));
    BattleDescTabs::Bind(root, BattleDescTabs::kAttributeScreen);
}

void UIBattleAttributeDesc::OnShow(const UIArgs&) {
    InitFind();
    const BattleDataManager* run = BattleDataManager::Instance.get();
    const BaseRoleData* hero =
        run && run->current_HeroData ? &run->current_HeroData->battleLastRoleData : nullptr;
    const BaseRoleData* monster =
        run && run->current_MonsterData ? &run->current_MonsterData->lastEnemyData : nullptr;
    const std::string heroName =
        run && run->currentHeroConfig ? ConfigNames::Hero(*run->currentHeroConfig) : "";
    ShowSide(heroLines.get(), textHeroName, hero, heroName, "battle_no_hero");
    ShowSide(monsterLines.get(), textMonsterName, monster, BattleActorMonster::monsterName,
             "battle_no_monster");
}

void UIBattleAttributeDesc::ShowSide(ItemAry<BattleAttributeLine>* lines, UIText* name,
                                     const BaseRoleData* numbers, const std::string& roleName,
                                     const std::string& noRoleKey) {
    if (lines) lines->SetActiveAll(false);
    if (!numbers) {
        if (name) name->SetKey(noRoleKey);
        return;
    }
    if (name) name->SetText(roleName);
    if (!lines) return;
    for (int id = kFirstShownId; id <= kLastId; ++id) {
        if (BattleAttributeLine* line = lines->GetItem(id - kFirstShownId)) line->Show(id, numbers->Item(id));
    }
}

}  // namespace lc
