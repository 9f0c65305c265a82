#include "debug/TestSettingRoleParamUI.h"

#include <cmath>

#include "battle/combat/actors/BattleActorHero.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/BattlePlayPK.h"
#include "config/ConfigManager.h"
#include "core/InvariantNumber.h"
#include "core/MsgKey.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "debug/DebugOnly.h"
#include "debug/TestSetBossSkills.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "roles/BaseRoleData.h"
#include "ui/battle/UIBattle.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
[[maybe_unused]] const bool registered =
    TemplateProps::Register<TestSettingRoleParamUI>("TestSettingRoleParamUI");
constexpr int kLastAttributeId = 13;
constexpr float kButtonGap = 8.0f;

void Show(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}
}  // namespace

// ---- one attribute row ----

void TestSettingRoleParamUI::ParamItem::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    textType = Find<UIText>(root, "textType");
    textValue = Find<UIText>(root, "textValue");
    inputField = Find<engine::InputField>(root, "InputField");
    btnAdd = Find<engine::Button>(root, "btnAdd");
    btnReduce = Find<engine::Button>(root, "btnReduce");
    for (auto [button, add] : {std::pair{btnAdd, true}, std::pair{btnReduce, false}}) {
        DebugOnly::OnClick(button, [this, add = add] {
            if (onClickChange) onClickChange(*this, Amount(add));
        });
    }
}

void TestSettingRoleParamUI::ParamItem::SetData(BattleActor* actor,
                                                std::shared_ptr<const Configs::Attribute> attribute,
                                                double value) {
    battleActor = actor;
    configA = std::move(attribute);
    if (textType && configA) {
        const std::string key = "attribute_name_" + std::to_string(configA->attributeId);
        textType->SetText(ConfigManager::LanguageMag.Name(key, configA->attributeName));
    }
    if (textValue) textValue->SetText(InvariantNumber::Fixed(value, 2));
    SetActive(true);
}

double TestSettingRoleParamUI::ParamItem::Amount(bool add) const {
    const double n = std::fabs(inputField ? DebugOnly::ReadNumber(inputField->GetText()) : 0.0);
    return add ? n : -n;
}

// ---- the panel ----

void TestSettingRoleParamUI::Awake() {
    if (DebugOnly::RemoveOutsideDebug(*this)) return;
    InitFind();
}

void TestSettingRoleParamUI::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    paramParent = UIFind::NodeAt(root, "testView/params/paramParent");
    togHero = Find<engine::Toggle>(root, "testView/changeTargets/togHero");
    togMonster = Find<engine::Toggle>(root, "testView/changeTargets/togMonster");
    testView = UIFind::NodeAt(root, "testView");
    btnOpenSetBossSkiil = UIFind::NodeAt(root, "btnOpenSetBossSkiil");
    btnOpen = UIFind::NodeAt(root, "btnOpen");
    debugSetBossSkills = Find<TestSetBossSkills>(root, "DebugSetBossSkills");
    if (UIBattle* battle = root->GetComponentInParent<UIBattle>()) battlePlayPK = battle->battlePlayPK;
    itemAry = std::make_unique<ItemAry<ParamItem>>(paramParent);
    BindButton("btnOpen", &TestSettingRoleParamUI::OnClick_btnOpen);
    BindButton("btnOpenSetBossSkiil", &TestSettingRoleParamUI::OnClick_btnOpenSetBossSkill);
    BindButton("testView/btnClose", &TestSettingRoleParamUI::HideAll);
    for (auto [toggle, hero] : {std::pair{togHero, true}, std::pair{togMonster, false}}) {
        if (!toggle) continue;
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this, hero = hero](bool on) {
            if (!on) return;
            if (hero) {
                ShowHero();
            } else {
                ShowMonster();
            }
        });
    }
}

void TestSettingRoleParamUI::BindButton(const char* path, void (TestSettingRoleParamUI::*handler)()) {
    DebugOnly::OnClick(Find<engine::Button>(GetNode(), path), [this, handler] { (this->*handler)(); });
}

void TestSettingRoleParamUI::OnEnable() {
    InitFind();
    Show(testView, false);
    Show(btnOpen, false);
    Show(btnOpenSetBossSkiil, false);
    if (listening_) return;
    listening_ = true;
    Msg::Battle_SetAttackGrid.AddListener(this, &TestSettingRoleParamUI::OnSetAttackGrid);
    Msg::Battle_KillMonster.AddListener(this, &TestSettingRoleParamUI::OnKillMonster);
    Msg::Battle_Test_OpenSetBossSkill.AddListener(this, &TestSettingRoleParamUI::OnOpenSetBossSkill);
    Msg::Battle_Test_ClearBossSkillIds.AddListener(this, &TestSettingRoleParamUI::OnClearBossSkillIds);
}

void TestSettingRoleParamUI::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    Msg::Battle_SetAttackGrid.RemoveListener(this, &TestSettingRoleParamUI::OnSetAttackGrid);
    Msg::Battle_KillMonster.RemoveListener(this, &TestSettingRoleParamUI::OnKillMonster);
    Msg::Battle_Test_OpenSetBossSkill.RemoveListener(this, &TestSettingRoleParamUI::OnOpenSetBossSkill);
    Msg::Battle_Test_ClearBossSkillIds.RemoveListener(this, &TestSettingRoleParamUI::OnClearBossSkillIds);
}

void TestSettingRoleParamUI::OnSetAttackGrid(std::shared_ptr<LevelEnemyData>) {
    PlaceButtons();
    Show(btnOpen, true);
}

// The fighters move with the screen's fit: the buttons go in the gap between the two portraits.
void TestSettingRoleParamUI::PlaceButtons() {
    if (!battlePlayPK || !battlePlayPK->actorHero || !battlePlayPK->actorMonster) return;
    engine::Node* hero = battlePlayPK->actorHero->actorImg;
    engine::Node* monster = battlePlayPK->actorMonster->actorImg;
    if (!hero || !monster) return;
    const engine::Rect a = hero->Rect().WorldRect();
    const engine::Rect b = monster->Rect().WorldRect();
    const float x = (a.Max().x + b.Min().x) * 0.5f;
    const float y = (a.Center().y + b.Center().y) * 0.5f;
    for (auto [button, side] : {std::pair{btnOpen, 1.0f}, std::pair{btnOpenSetBossSkiil, -1.0f}}) {
        if (!button) continue;
        const float half = button->Rect().WorldRect().h * 0.5f + kButtonGap * 0.5f;
        button->Rect().SetWorldPosition({x, y + side * half});
    }
}

void TestSettingRoleParamUI::OnKillMonster(std::shared_ptr<LevelEnemyData>) {
    Show(testView, false);
    Show(btnOpen, false);
}

void TestSettingRoleParamUI::OnOpenSetBossSkill() {
    PlaceButtons();
    Show(btnOpenSetBossSkiil, true);
}

void TestSettingRoleParamUI::OnClearBossSkillIds() {
    if (debugSetBossSkills) {
        debugSetBossSkills->ClearSelect();
    } else {
        BattleActorMonster::testSkillIds.clear();
    }
}

void TestSettingRoleParamUI::HideAll() {
    Show(testView, false);
}

void TestSettingRoleParamUI::OnClick_btnOpen() {
    Show(testView, true);
    if (togHero) togHero->SetIsOnWithoutNotify(true);
    ShowHero();
}

void TestSettingRoleParamUI::OnClick_btnOpenSetBossSkill() {
    if (debugSetBossSkills) debugSetBossSkills->GetNode()->SetActive(true);
}

void TestSettingRoleParamUI::ShowHero() {
    if (!battlePlayPK || !battlePlayPK->heroBattleData) return;
    ShowParams(battlePlayPK->actorHero, &battlePlayPK->heroBattleData->battleLastRoleData);
}

void TestSettingRoleParamUI::ShowMonster() {
    BattleActorMonster* monster = battlePlayPK ? battlePlayPK->actorMonster : nullptr;
    if (!monster || !monster->enemyData) {
        ShowParams(monster, nullptr);
        return;
    }
    ShowParams(monster, &monster->enemyData->lastEnemyData);
}

void TestSettingRoleParamUI::ShowParams(BattleActor* actor, const BaseRoleData* data) {
    current_battleActor = actor;
    current_Data = data;
    if (!itemAry) return;
    itemAry->SetActiveAll(false);
    if (!data) return;
    size_t next = 0;
    for (int id = AttrId::HP; id <= kLastAttributeId; ++id) {
        auto attribute = ConfigManager::Attributes.Share(id);
        if (!attribute) continue;
        ParamItem* row = itemAry->GetItem(next++);
        if (!row) break;
        row->SetData(actor, attribute, data->Item(id));
        row->onClickChange = [this](ParamItem& r, double amount) { ChangeParam(r, amount); };
    }
}

void TestSettingRoleParamUI::ChangeParam(ParamItem& row, double amount) {
    if (!row.configA || !battlePlayPK) return;
    const int id = row.configA->attributeId;
    if (row.battleActor && row.battleActor == battlePlayPK->actorHero && battlePlayPK->heroBattleData) {
        HeroBattleData& hero = *battlePlayPK->heroBattleData;
        if (id == AttrId::revive) {
            hero.AddRevive(amount);
        } else if (id == AttrId::HP) {
            battlePlayPK->actorHero->AddHp(amount, true);
        } else {
            hero.SetTestParam(id, amount);
        }
        hero.UpdateBattleRoleData(true);
    } else if (auto* monster = dynamic_cast<BattleActorMonster*>(row.battleActor);
               monster && monster->enemyData) {
        LevelEnemyData& enemy = *monster->enemyData;
        if (id == AttrId::revive) {
            enemy.AddRevive(amount);
        } else if (id == AttrId::HP) {
            monster->AddHp(amount, true);
        } else {
            enemy.SetTestParam(id, amount);
        }
        enemy.UpdateDatas();
    } else {
        return;
    }
    row.battleActor->UpdateShowAll();
    Redraw();
}

void TestSettingRoleParamUI::Redraw() {
    // Re-read the fighter: the opponent's numbers are replaced at every fight.
    if (battlePlayPK && current_battleActor == battlePlayPK->actorHero) {
        ShowHero();
    } else {
        ShowMonster();
    }
}

}  // namespace lc
