#include "debug/TestSetBossSkills.h"

#include <cmath>

#include "battle/combat/actors/BattleActorMonster.h"
#include "config/ConfigManager.h"
#include "core/LocalizationManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "debug/DebugOnly.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered = TemplateProps::Register<TestSetBossSkills>("TestSetBossSkills");
constexpr int kFirstBossSkillId = 900;
}  // namespace

void TestSetBossSkills::DebugBossSkillItem::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    textSkill = Find<UIText>(root, "textSkill");
    toggle = root ? root->GetComponent<engine::Toggle>() : nullptr;
}

void TestSetBossSkills::DebugBossSkillItem::SetData(std::shared_ptr<const Configs::Skill> skill) {
    configSkill = std::move(skill);
    if (textSkill && configSkill) {
        const std::string name = ConfigManager::LanguageMag.Name(
            "skill_name_" + std::to_string(configSkill->skillId), configSkill->skillName);
        textSkill->SetText(name + "\n" + std::to_string(configSkill->skillId));
    }
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    SetActive(true);
}

std::vector<std::shared_ptr<const Configs::Skill>> TestSetBossSkills::Candidates() {
    std::vector<std::shared_ptr<const Configs::Skill>> out;
    for (const auto& entry : ConfigManager::Skills)
        if (entry.key >= kFirstBossSkillId && entry.record->heroId == 0) out.push_back(entry.record);
    return out;
}

void TestSetBossSkills::Awake() {
    if (DebugOnly::RemoveOutsideDebug(*this)) return;
    InitFind();
    BuildRows();
}

void TestSetBossSkills::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    btnSetBossSkillOK = Find<engine::Button>(root, "opLayout/btnSetBossSkillOK");
    btnClearSelect = Find<engine::Button>(root, "opLayout/btnClearSelect");
    btnClose = Find<engine::Button>(root, "btnClose");
    inputFieldSumSkillLv = Find<engine::InputField>(root, "inputFieldSumSkillLv");
    debugSkillParent = UIFind::NodeAt(root, "skills/debugSkillParent");
    itemAry = std::make_unique<ItemAry<DebugBossSkillItem>>(debugSkillParent);
    DebugOnly::OnClick(btnSetBossSkillOK, [this] { OnClick_SetBossSkillOK(); });
    DebugOnly::OnClick(btnClearSelect, [this] { ClearSelect(); });
    DebugOnly::OnClick(btnClose, [this] { Close(); });
}

void TestSetBossSkills::BuildRows() {
    if (!itemAry) return;
    const auto candidates = Candidates();
    itemAry->SetActiveAll(false);
    for (size_t i = 0; i < candidates.size(); ++i)
        if (DebugBossSkillItem* row = itemAry->GetItem(i)) row->SetData(candidates[i]);
}

void TestSetBossSkills::OnClick_SetBossSkillOK() {
    const double typed = inputFieldSumSkillLv ? DebugOnly::ReadNumber(inputFieldSumSkillLv->GetText()) : 0.0;
    skillSumLv = static_cast<int>(std::trunc(typed));
    auto& ids = BattleActorMonster::testSkillIds;
    ids.clear();
    if (itemAry) {
        for (const auto& row : itemAry->items)
            if (row->configSkill && row->toggle && row->toggle->IsOn())
                ids.push_back(row->configSkill->skillId);
    }
    AssetManager::Instance().Open("UIPrompt", {LocalizationManager::Instance().GetText("debug_set_ok")});
}

void TestSetBossSkills::ClearSelect() {
    BattleActorMonster::testSkillIds.clear();
    if (!itemAry) return;
    for (const auto& row : itemAry->items)
        if (row->toggle) row->toggle->SetIsOnWithoutNotify(false);
}

void TestSetBossSkills::Close() {
    GetNode()->SetActive(false);
}

}  // namespace lc
