#include "ui/battle/UIBattleSelectSkill.h"
#include "core/LocalizationManager.h"

#include "battle/combat/BattleSkillDatas.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/GameSettings.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "ui/battle/SkillCardText.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleSelectSkill)

void UIBattleSelectSkill::SkillItemUI::InitFind(engine::Node* root) {
    BattleChoiceCard::InitFind(root);
    textSkill_Name = Find<UIText>(root, "textSkill_Name");
}

void UIBattleSelectSkill::SkillItemUI::Show(std::shared_ptr<const Configs::Skill> skill, int heldLevel) {
    skillConfig = std::move(skill);
    if (!skillConfig) return;
    if (textSkill_Name) {
        std::string level =
            heldLevel >= 0
                ? "<color=#03D5E6>Lv:" + std::to_string(heldLevel) + "</color><color=#628FDA>=>" +
                      std::to_string(heldLevel + 1) + "</color>"
                : "<color=#628FDA>" + LocalizationManager::Instance().GetText("skill_new") + "</color>";
        const std::string name = ConfigNames::Skill(*skillConfig);
        textSkill_Name->SetText("<color=#F76A9C>" + name + "</color>\n" + level);
    }
    ShowCard(SkillCardText::Build(*skillConfig, heldLevel), Skill_IconHelp::GetSprite(skillConfig->skillId));
}

void UIBattleSelectSkill::DebugSkillItem::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    text = Find<UIText>(root, "text");
}

void UIBattleSelectSkill::DebugSkillItem::OnClick_btnItem() {
    if (onClickDebugSkillItem) onClickDebugSkillItem(this);
}

void UIBattleSelectSkill::DebugSkillItem::Show(std::shared_ptr<const Configs::Skill> skill) {
    configSkill = std::move(skill);
    if (text && configSkill)
        text->SetText(configSkill->skillName + std::to_string(configSkill->skillId) + "\n");
    SetActive(true);
}

const std::vector<std::unique_ptr<UIBattleSelectSkill::SkillItemUI>>& UIBattleSelectSkill::SkillItems()
    const {
    static const std::vector<std::unique_ptr<SkillItemUI>> none;
    return skillItems_ ? skillItems_->items : none;
}

void UIBattleSelectSkill::InitFind() {
    engine::Node* root = GetNode();
    Find<UIText>(root, "bg/textTitle1");
    Find<UIText>(root, "bg/textTitle2");
    skillItems_ = std::make_shared<ItemAry<SkillItemUI>>(UIFind::NodeAt(root, "bg/skillLayout"));
    FindShared("bg/btnADRandomSkills");
    debugView_ = UIFind::NodeAt(root, "debugView");
}

void UIBattleSelectSkill::OnFirstShow() {
    bool debug = GameSettings::Instance().IsDebug();
    if (debugView_) debugView_->SetActive(debug);
    if (debug) FillDebugList();
}

void UIBattleSelectSkill::FillDebugList() {
    debugItems_ = std::make_shared<ItemAry<DebugSkillItem>>(
        UIFind::NodeAt(GetNode(), "debugView/Viewport/debugSkillParent"));
    debugItems_->SetActiveAll(false);
    size_t index = 0;
    for (const auto& entry : ConfigManager::Skills) {
        const Configs::Skill& s = *entry.record;
        if (s.bossId != 0 || s.heroId != 0) continue;
        DebugSkillItem* line = debugItems_->GetItem(index++);
        if (!line) break;
        line->onClickDebugSkillItem = [this](DebugSkillItem* item) {
            if (!item->configSkill) return;
            LC_LOG_INFO(Ui, "debug skill chosen: " + item->configSkill->skillName + " " +
                                std::to_string(item->configSkill->skillId));
            OnSelectSkill(item->configSkill);
        };
        line->Show(ConfigManager::Skills.Share(entry.key));
    }
}

int UIBattleSelectSkill::HeldLevel(int skillId) {
    const auto& book = BattleSkillDatas::InstHeroSkill;
    if (!book) return -1;
    auto skill = book->GetSkillsBysKillId(skillId);
    return skill ? skill->skill_Lv : -1;
}

void UIBattleSelectSkill::RandomSkills() {
    listRandomSkillIDs.clear();
    const auto& run = BattleDataManager::Instance;
    if (!run || !run->mapConfig || !run->mapConfig->awardRandSkills) return;
    std::vector<int> candidates = *run->mapConfig->awardRandSkills;
    auto& random = engine::RandomService::Instance();
    while (static_cast<int>(listRandomSkillIDs.size()) < randomSkillMaxCount && !candidates.empty()) {
        int index = random.Range(0, static_cast<int>(candidates.size()));
        int id = candidates[index];
        candidates.erase(candidates.begin() + index);
        if (HeldLevel(id) >= run->skillMaxLv) continue;
        listRandomSkillIDs.push_back(id);
    }
}

void UIBattleSelectSkill::UpdateShowSkillItems() {
    if (!skillItems_) return;
    skillItems_->SetActiveAll(false);
    for (size_t i = 0; i < listRandomSkillIDs.size(); ++i) {
        SkillItemUI* card = skillItems_->GetItem(i);
        if (!card) break;
        card->onClickItem = [this, card] { OnSelectSkill(card->skillConfig); };
        int id = listRandomSkillIDs[i];
        card->Show(ConfigManager::Skills.Share(id), HeldLevel(id));
    }
}

void UIBattleSelectSkill::DrawAndFill() {
    RandomSkills();
    UpdateShowSkillItems();
}

BattleChoiceCard* UIBattleSelectSkill::Card(int index) const {
    const auto& items = SkillItems();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index].get() : nullptr;
}

void UIBattleSelectSkill::OnSelectSkill(std::shared_ptr<const Configs::Skill> skill) {
    if (!skill) return;
    StopAutoSelect();
    Msg::Battle_OnSelectLevelSkill.Broadcast(skill);
    AssetManager::Instance().Close<UIBattleSelectSkill>();
    auto close = std::move(onClose);
    onClose = nullptr;
    if (close) close();
}

}  // namespace lc
