#include "ui/battle/UIBattleSkillDesc.h"

#include "engine/ui/RectTransform.h"

#include "battle/combat/BattleSkillData.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"
#include "roles/LevelEnemyData.h"
#include "ui/battle/BattleDescTabs.h"
#include "ui/battle/SkillDescText.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleSkillDesc, {})

namespace {
constexpr float kMonsterRefreshDelay = 0.1f;  // the new opponent's skills are loaded by then
}

// ---- one view ----

void UIBattleSkillDesc::SkillViewUI::InitFind(engine::Node* view, engine::Node* frame) {
    textRoleName = Find<UIText>(view, "roleNameBg/textRoleName");
    textSkillName = Find<UIText>(view, "textSkillName");
    textSkillDesc = Find<UIText>(view, "textSkillDesc");
    cards = std::make_shared<ItemAry<BattleSkillMiniCard>>(UIFind::NodeAt(view, "skillCardParent"));
    view_ = view;
    if (view_) {
        placedPos_ = view_->Rect().AnchoredPosition();
        placedSize_ = view_->Rect().SizeDelta();
    }
    if (textSkillDesc) placedDescPos_ = textSkillDesc->GetNode()->Rect().AnchoredPosition();
    frame_ = frame;
    if (frame_) {
        framePos_ = frame_->Rect().AnchoredPosition();
        frameSize_ = frame_->Rect().SizeDelta();
    }
}

namespace {
// Gives `node` the height `height` with its top edge where it was placed.
void KeepTop(engine::Node& node, engine::Vec2 pos, engine::Vec2 size, float height) {
    engine::RectTransform& rt = node.Rect();
    const float above = 1.0f - rt.Pivot().y;
    rt.SetSizeDelta({size.x, height});
    rt.SetAnchoredPosition({pos.x, pos.y + (size.y - height) * above});
}
}  // namespace

void UIBattleSkillDesc::SkillViewUI::Fit(bool empty) {
    if (!view_) return;
    const float height = empty ? kCompactHeight : placedSize_.y;
    KeepTop(*view_, placedPos_, placedSize_, height);
    if (frame_) KeepTop(*frame_, framePos_, frameSize_, frameSize_.y - (placedSize_.y - height));
    if (textSkillDesc) {
        const float cardsTop = UIFind::NodeAt(view_, "skillCardParent")->Rect().AnchoredPosition().y;
        textSkillDesc->GetNode()->Rect().SetAnchoredPosition(empty ? engine::Vec2{placedDescPos_.x, cardsTop}
                                                                   : placedDescPos_);
    }
}

void UIBattleSkillDesc::SkillViewUI::Show(const BattleSkillDatas::SkillList& skills,
                                          const std::string& roleName) {
    if (textRoleName) {
        if (roleName.empty())
            textRoleName->SetKey("battle_no_monster");
        else
            textRoleName->SetText(roleName);
    }
    if (textSkillName) textSkillName->SetText("");
    if (textSkillDesc) {
        if (skills.empty())
            textSkillDesc->SetKey("battle_no_skills");
        else
            textSkillDesc->SetText("");
    }
    Fit(skills.empty());
    dicSkillIdAndSkillDatas.clear();
    if (!cards) return;
    cards->SetActiveAll(false);
    filling_ = true;
    for (size_t i = 0; i < skills.size(); ++i) {
        BattleSkillMiniCard* card = cards->GetItem(i);
        if (!card) break;
        dicSkillIdAndSkillDatas[skills[i]->skill_ID] = skills[i];
        card->onClick_ToggleItem = [this](BattleSkillMiniCard* c, bool on) {
            if (on && !filling_ && c->skillData) ShowDetails(*c->skillData);
        };
        card->Show(skills[i]);
        if (card->toggle) card->toggle->SetIsOnWithoutNotify(i == 0);
    }
    filling_ = false;
    if (!skills.empty()) ShowDetails(*skills.front());
}

void UIBattleSkillDesc::SkillViewUI::ShowDetails(const BattleSkillData& skill) {
    if (textSkillName)
        textSkillName->SetText(skill.configSkill ? ConfigNames::Skill(*skill.configSkill) : "");
    if (textSkillDesc) textSkillDesc->SetText(SkillDescText::Build(skill.skill_ID, skill.skill_Lv));
}

// ---- the screen ----

void UIBattleSkillDesc::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    heroSkillView.InitFind(UIFind::NodeAt(root, "heroSkillView"));
    monsterSkillView.InitFind(UIFind::NodeAt(root, "monsterSkillView"), UIFind::NodeAt(root, "view"));
    BattleDescTabs::Bind(root, BattleDescTabs::kSkillScreen);
}

void UIBattleSkillDesc::OnEnable() {
    if (listening_) return;
    listening_ = true;
    Msg::Battle_OnSelectLevelSkill.AddListener(this, &UIBattleSkillDesc::OnSelectLevelSkill);
    Msg::Battle_SetAttackGrid.AddListener(this, &UIBattleSkillDesc::OnSetAttackGrid);
}

void UIBattleSkillDesc::OnDisable() {
    if (monsterTimer_) XTimer::Instance().Remove(monsterTimer_);
    monsterTimer_.reset();
    if (!listening_) return;
    listening_ = false;
    Msg::Battle_OnSelectLevelSkill.RemoveListener(this, &UIBattleSkillDesc::OnSelectLevelSkill);
    Msg::Battle_SetAttackGrid.RemoveListener(this, &UIBattleSkillDesc::OnSetAttackGrid);
}

void UIBattleSkillDesc::OnShow(const UIArgs&) {
    InitFind();
    RefreshHeroView();
    RefreshMonsterView();
}

void UIBattleSkillDesc::RefreshHeroView() {
    const BattleDataManager* run = BattleDataManager::Instance.get();
    heroName = run && run->currentHeroConfig ? ConfigNames::Hero(*run->currentHeroConfig) : "";
    const auto& book = BattleSkillDatas::InstHeroSkill;
    heroSkillView.Show(book ? book->AllSkills() : BattleSkillDatas::SkillList{}, heroName);
}

void UIBattleSkillDesc::RefreshMonsterView() {
    monsterName = BattleActorMonster::monsterName;
    monsterSkillView.Show(BattleActorMonster::bossSkillDatas.AllSkills(), monsterName);
}

void UIBattleSkillDesc::OnSetAttackGrid(std::shared_ptr<LevelEnemyData>) {
    if (monsterTimer_) XTimer::Instance().Remove(monsterTimer_);
    engine::NodeRef self = GetNode()->Ref();
    monsterTimer_ = XTimer::Instance().In(kMonsterRefreshDelay, 1, [this, self](XTimer::TimerAction&) {
        if (self.Get()) RefreshMonsterView();
    });
}

}  // namespace lc
