#include "ui/battle/UIBattleOverStats.h"

#include <array>

#include "battle/combat/BattleSkillData.h"
#include "battle/combat/BattleSkillDatas.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/platform/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "profile/PlayerData.h"
#include "ui/battle/SkillDescText.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleOverStats)

namespace {
constexpr std::array<const char*, 4> kQualitySprites = {"N", "R", "SR", "SSR"};
constexpr int kLastAttributeId = 13;
constexpr int kSkippedAttributeId = 12;  // stun time is not listed
constexpr float kPopFrom = 0.6f, kPopTime = 0.4f;
}  // namespace

void UIBattleOverStats::InitFind() {
    engine::Node* root = GetNode();
    imgHeroIcon_ = Find<engine::Image>(root, "bg/heroBg/imgHeroIcon");
    imgBurst_ = UIFind::NodeAt(root, "bg/heroBg/imgBurst");
    textTitle_ = Find<UIText>(root, "bg/textTitle");
    textHeroLv_ = Find<UIText>(root, "bg/heroBg/textHeroLv");
    imgQuality_ = Find<engine::Image>(root, "bg/heroBg/imgQuality");
    textHeroName_ = Find<UIText>(root, "bg/heroBg/textHeroName");
    textMapLayerInfo_ = Find<UIText>(root, "bg/textMapLayerInfo");
    textReviveInfo_ = Find<UIText>(root, "bg/textReviveInfo");
    textKillBossInfo_ = Find<UIText>(root, "bg/textKillBossInfo");
    skillCards_ = std::make_shared<ItemAry<BattleSkillMiniCard>>(UIFind::NodeAt(root, "bg/skillCardParent"));
    attributeLines_ =
        std::make_shared<ItemAry<BattleAttributeLine>>(UIFind::NodeAt(root, "bg/heroInfoParent"));
    if (auto* btn = Find<engine::Button>(root, "bg/btnOpenOverAward")) {
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this] { OnClick_btnOpenOverAward(); });
    }
}

const std::vector<std::unique_ptr<BattleSkillMiniCard>>& UIBattleOverStats::SkillCards() const {
    static const std::vector<std::unique_ptr<BattleSkillMiniCard>> none;
    return skillCards_ ? skillCards_->items : none;
}

const std::vector<std::unique_ptr<BattleAttributeLine>>& UIBattleOverStats::AttributeLines() const {
    static const std::vector<std::unique_ptr<BattleAttributeLine>> none;
    return attributeLines_ ? attributeLines_->items : none;
}

void UIBattleOverStats::OnShow(const UIArgs&) {
    if (!found_) {
        found_ = true;
        InitFind();
    }
    engine::GameTime::SetTimeScale(1.0);
    Msg::Battle_OnChangeTimeScale.Broadcast(1.0f);
    const auto& run = BattleDataManager::Instance;
    if (!run) return;
    maxMapLayer = 10;
    if (run->mapConfig && run->mapConfig->bossLayers && run->mapConfig->bossLayers->size() > 2)
        maxMapLayer = (*run->mapConfig->bossLayers)[2];
    if (run->isKillLastBoss) run->succeedLayer = maxMapLayer;
    if (textMapLayerInfo_)
        textMapLayerInfo_->SetKey("result_layers_cleared", {run->succeedLayer, maxMapLayer});
    if (textReviveInfo_) textReviveInfo_->SetKey("result_revives", {run->heroReviveCount});
    if (textKillBossInfo_) textKillBossInfo_->SetKey("result_bosses", {run->clearBossCount});
    ShowHero();
    ShowSkills();
    ShowAttributes();
    ShowMapCleared(run->isKillLastBoss);
}

void UIBattleOverStats::ShowMapCleared(bool cleared) {
    if (textTitle_) textTitle_->SetKey(cleared ? "result_map_cleared" : "ui_battle_over_stats_text_title");
    if (imgBurst_) imgBurst_->SetActive(cleared);
    if (!cleared) return;
    SoundManager::Instance().PlaySound(AudioPaths::chengJiuJiangLi);
    if (!imgHeroIcon_) return;
    engine::Node* hero = imgHeroIcon_->GetNode();
    hero->Rect().SetLocalScale({kPopFrom, kPopFrom});
    engine::Tweens::Scale(hero, 1.0f, kPopTime)->SetEase(engine::Ease::OutBack).SetTarget(hero);
}

void UIBattleOverStats::ShowHero() {
    const auto& run = BattleDataManager::Instance;
    std::shared_ptr<const Configs::Hero> hero = run->currentHeroConfig;
    if (!hero) hero = ConfigManager::Heros.Share(run->currentHeroID);
    if (!hero) return;
    if (textHeroName_) textHeroName_->SetText(ConfigNames::Hero(*hero));
    const PlayerData_Hero* saved = PlayerData::allHero.GetHero(hero->heroId);
    if (textHeroLv_) textHeroLv_->SetText("Lv:{0}", {saved ? saved->heroLv : 1});
    if (imgQuality_ && hero->quality >= 1 && hero->quality <= static_cast<int>(kQualitySprites.size())) {
        imgQuality_->sprite = std::string("SA_MapAndHero/") + kQualitySprites[hero->quality - 1];
        imgQuality_->SetNativeSize();
    }
    if (imgHeroIcon_) {
        imgHeroIcon_->sprite = "SA_MapAndHero/" + hero->heroActorName;
        imgHeroIcon_->SetNativeSize();
    }
}

void UIBattleOverStats::ShowSkills() {
    if (!skillCards_) return;
    skillCards_->SetActiveAll(false);
    // Cards of an earlier run stay off, so the group never keeps a hidden card chosen.
    for (auto& card : skillCards_->items)
        if (card->toggle) card->toggle->SetIsOnWithoutNotify(false);
    const auto& book = BattleSkillDatas::InstHeroSkill;
    if (!book) return;
    auto skills = book->AllSkills();
    fillingCards_ = true;
    for (size_t i = 0; i < skills.size(); ++i) {
        BattleSkillMiniCard* card = skillCards_->GetItem(i);
        if (!card) break;
        card->onClick_ToggleItem = [this](BattleSkillMiniCard* c, bool on) {
            if (on && !fillingCards_) OpenSkillDetails(*c);
        };
        card->Show(skills[i]);
        if (card->toggle) card->toggle->SetIsOnWithoutNotify(i == 0);
    }
    fillingCards_ = false;
}

void UIBattleOverStats::OpenSkillDetails(const BattleSkillMiniCard& card) {
    if (!card.skillData) return;
    UIBase* prompt = AssetManager::Instance().Open(
        "UIPromptConfirm", {SkillDescText::Detail(card.skillData->skill_ID, card.skillData->skill_Lv)});
    if (prompt && prompt->GetNode()->ChildCount() > 0)
        skillLookInfoView = prompt->GetNode()->LastChild()->Ref();
}

void UIBattleOverStats::ShowAttributes() {
    if (!attributeLines_) return;
    attributeLines_->SetActiveAll(false);
    const auto& run = BattleDataManager::Instance;
    if (!run->current_HeroData) return;
    const BaseRoleData& numbers = run->current_HeroData->battleLastRoleData;
    size_t at = 0;
    for (int id = 1; id <= kLastAttributeId; ++id) {
        if (id == kSkippedAttributeId) continue;
        if (BattleAttributeLine* line = attributeLines_->GetItem(at++)) line->Show(id, numbers.Item(id));
    }
}

void UIBattleOverStats::OnClick_btnOpenOverAward() {
    if (engine::Node* view = skillLookInfoView.Get()) {
        view->SetActive(false);
        view->SetAsFirstSibling();
    }
    skillLookInfoView = {};
    AssetManager::Instance().Close<UIBattleOverStats>();
    AssetManager::Instance().Open("UIBattleOverResult");
}

}  // namespace lc
