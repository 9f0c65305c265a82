#include "ui/lobby/ViewHeroDetails.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/InvariantNumber.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "roles/HeroEquipment.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/HeroSkillText.h"
#include "ui/lobby/LobbySprites.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/UIEquipList.h"
#include "ui/lobby/UIMain.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/Skill_IconHelp.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {

// The panel's numbers have no trailing zeros; two places at most, so the single-precision
// noise of a bonus rate (28 x 1.05f = 29.4000000208616) never reaches the screen.
std::string General(double v) {
    return InvariantNumber::Trimmed(v, 2);
}

using LobbyStyle::Prompt;
using LobbyStyle::RecountAchievements;
using LobbyStyle::Show;

}  // namespace

void SkillDescItem::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    text = root ? root->GetComponent<UIText>() : nullptr;
    imgIcon = Find<engine::Image>(root, "imgIcon");
}

std::string SkillDescItem::ShowAll(ItemAry<SkillDescItem>& rows, const std::vector<int>& skills, int heroLv) {
    rows.UpdateItemCount(skills.size());
    rows.SetActiveAll(false);
    std::string all;
    for (size_t i = 0; i < skills.size() && i < rows.Count(); ++i) {
        const std::string text = HeroSkillText::Build(skills[i], static_cast<int>(i) + 1, heroLv);
        if (text.empty()) {
            LC_LOG_WARNING(Ui, "skill not in the skill table: " + std::to_string(skills[i]));
            continue;
        }
        SkillDescItem* row = rows.GetItem(i);
        if (row->text) row->text->SetText(text);
        if (row->imgIcon) {
            row->imgIcon->sprite = Skill_IconHelp::GetSprite(skills[i]).value_or("");
            row->imgIcon->SetNativeSize();
        }
        row->SetActive(true);
        all += text;
    }
    return all;
}

void ViewHeroDetails::InitFind(engine::Node* root) {
    root_ = root;
    FindEach<UIText>(root, {{&textHeroName_, "textHeroName"},
                            {&textHeroLv_, "textHeroLv"},
                            {&textHp_, "textHp"},
                            {&textDef_, "textDef"},
                            {&textDodge_, "textDodge"},
                            {&textAtk_, "textAtk"},
                            {&textAtkSpeed_, "textAtkSpeed"},
                            {&textCrit_, "textCrit"},
                            {&textExp_, "costLayout/textExp"},
                            {&textCoin_, "costLayout/textCoin"},
                            {&textUnlockDiamond_, "costLayout/textUnlockDiamond"},
                            {&textSkillDetails_, "textSkillDetails"}});
    FindEach<engine::Image>(root, {{&imgHeroIcon_, "imgHeroIcon"}, {&imgQuality_, "imgQuality"}});
    btnUpgrade_ = Find<ButtonLongPress>(root, "btnUpgrade");
    btnUnlock_ = UIFind::NodeAt(root, "btnUnlock");
    btnDetails_ = UIFind::NodeAt(root, "btnDetails");
    equipPoints_ = UIFind::NodeAt(root, "equipPoints");
    itemAry_SkillDesc = std::make_shared<ItemAry<SkillDescItem>>(
        UIFind::NodeAt(root, "skillDescBg/Scroll View/Viewport/skillDescParent"));
    itemAry_EquipSlot = std::make_shared<ItemAry<EquipSlot>>(equipPoints_);
    if (btnUpgrade_) {
        btnUpgrade_->onClickLongPress.AddListener([this](bool down) {
            if (down) {
                OnUpgradeStep();
            } else {
                OnUpgradeReleased();
            }
        });
    }
    if (auto* b = btnUnlock_ ? btnUnlock_->GetComponent<UIButton>() : nullptr)
        b->onClick.AddListener([this] { OnClick_btnUnlock(); });
    if (auto* b = btnDetails_ ? btnDetails_->GetComponent<UIButton>() : nullptr)
        b->onClick.AddListener([this] { OnClick_btnDetails(); });
}

int ViewHeroDetails::HeroId() const {
    return heroLobbyData && heroLobbyData->heroLvData ? heroLobbyData->heroLvData->heroId : 0;
}

void ViewHeroDetails::UpdateShow(std::shared_ptr<HeroLobbyData> data, bool owned) {
    heroLobbyData = std::move(data);
    isUnlock = owned;
    Refresh();
}

void ViewHeroDetails::Refresh() {
    if (!heroLobbyData || !heroLobbyData->heroLvData) return;
    const int heroId = heroLobbyData->heroLvData->heroId;
    currentHerData = isUnlock ? PlayerData::allHero.GetHero(heroId) : nullptr;
    const int heroLv = currentHerData ? currentHerData->heroLv : 1;
    heroLobbyData->UpdateLastData(heroId, heroLv);
    ShowEquipSlots();
    ShowStats();
    ShowCosts();
    ShowSkills();
    ShowPictures();
    Show(btnUnlock_, !isUnlock);
    Show(btnDetails_, isUnlock);
}

void ViewHeroDetails::ShowStats() {
    const auto& hero = heroLobbyData->heroLvData->heroConfigData;
    if (textHeroName_) textHeroName_->SetText(hero ? ConfigNames::Hero(*hero) : "");
    const BaseRoleData& d = heroLobbyData->lastData;
    const std::pair<UIText*, std::pair<const char*, double>> lines[] = {
        {textHp_, {"hero_stat_hp", d.HP}},
        {textDef_, {"hero_stat_def", d.def}},
        {textDodge_, {"hero_stat_dodge", d.dodge}},
        {textAtk_, {"hero_stat_atk", d.atk}},
        {textAtkSpeed_, {"hero_stat_atk_speed", d.atkSpeed}},
        {textCrit_, {"hero_stat_crit", d.crit}},
    };
    for (const auto& [text, line] : lines)
        if (text) text->SetText(LobbyStyle::Text(line.first, {General(line.second)}));
}

void ViewHeroDetails::SetCost(UIText* text, int amount, bool affordable) {
    if (!text) return;
    text->SetText(std::to_string(amount));
    text->color = LobbyStyle::Affordable(affordable);
    text->GetNode()->SetActive(true);
}

void ViewHeroDetails::ShowCosts() {
    const int heroId = HeroId();
    const int heroLv = currentHerData ? currentHerData->heroLv : 1;
    const Configs::Hero* hero = ConfigManager::Heros.Find(heroId);
    configQuality = hero ? ConfigManager::HeroQualitys.Find(hero->quality) : nullptr;
    configHeroLv = HeroUpgrade::NextLevel(heroId, heroLv);
    Show(textUnlockDiamond_, false);
    Show(equipPoints_, isUnlock);
    Show(textExp_, false);
    Show(textCoin_, false);
    isCanUpgrade = false;
    std::string level = LobbyStyle::Text("hero_lv", {heroLv});
    if (configHeroLv.kind == HeroNextLevel::Kind::MaxLevel)
        level += "\n" + LobbyStyle::Text("hero_max_level");
    if (textHeroLv_) textHeroLv_->SetText(level);
    if (configHeroLv.kind == HeroNextLevel::Kind::Priced && isUnlock) {
        const HeroUpgradeCost& c = configHeroLv.cost;
        const bool exp = PlayerData::exp.IsCanCost(c.exp), coin = PlayerData::coin.IsCanCost(c.coin);
        const bool diamond = PlayerData::diamond.IsCanCost(c.diamond);
        SetCost(textExp_, c.exp, exp);
        SetCost(textCoin_, c.coin, coin);
        SetCost(textUnlockDiamond_, c.diamond, diamond);
        isCanUpgrade = exp && coin && diamond;
    }
    // Set once: hiding a held button, even for a moment, ends its repeat.
    Show(btnUpgrade_ ? btnUpgrade_->GetNode() : nullptr,
         configHeroLv.kind == HeroNextLevel::Kind::Priced && isUnlock);
    if (!isUnlock && hero) {
        isCanUnlock = PlayerData::diamond.IsCanCost(hero->unlockCostDiamond);
        SetCost(textUnlockDiamond_, hero->unlockCostDiamond, isCanUnlock);
    }
}

void ViewHeroDetails::ShowSkills() {
    skillMaxLv = HeroSkillText::SkillMaxLv();
    skillTexts.clear();
    if (!itemAry_SkillDesc) return;
    const auto& hero = heroLobbyData->heroLvData->heroConfigData;
    const std::vector<int> skills = hero && hero->inbornSkills ? *hero->inbornSkills : std::vector<int>{};
    skillTexts =
        SkillDescItem::ShowAll(*itemAry_SkillDesc, skills, currentHerData ? currentHerData->heroLv : 1);
    if (textSkillDetails_) textSkillDetails_->SetText(skillTexts);
}

void ViewHeroDetails::ShowPictures() {
    const auto& hero = heroLobbyData->heroLvData->heroConfigData;
    if (!hero) return;
    if (imgQuality_) {
        imgQuality_->sprite = LobbySprites::Quality(hero->quality);
        imgQuality_->SetNativeSize();
    }
    const std::string actor = LobbySprites::MapAndHero(hero->heroActorName);
    if (imgHeroIcon_ && LobbySprites::Exists(actor)) {
        imgHeroIcon_->sprite = actor;
        imgHeroIcon_->SetNativeSize();
    }
}

void ViewHeroDetails::ShowEquipSlots() {
    if (!itemAry_EquipSlot) return;
    for (size_t k = 0; k < itemAry_EquipSlot->Count(); ++k) {
        EquipSlot* slot = itemAry_EquipSlot->GetItem(k);
        slot->equipSlotType = EquipSlotType::HeroEquip;
        slot->SetEquipType(static_cast<int>(k) + 1);
        slot->Clear();
        slot->SetIsCanClickEquip(false);
        slot->Set_OnClick([this](EquipSlot& s) { OnClickSlot(s); });
        if (!currentHerData) continue;
        if (const PlayerData_Equip* worn = HeroEquipment::WornOfType(*currentHerData, slot->equipType)) {
            if (!worn->GetConfig()) {
                LC_LOG_ERROR(Ui, "equipment not in the equipment table: " + std::to_string(worn->equipID));
                continue;
            }
            slot->UpdateEquipUI(*worn);
            slot->SetActive_textEquipCount(false);
        }
    }
}

void ViewHeroDetails::OnClickSlot(EquipSlot& slot) {
    if (!currentHerData) return;
    UIEquipInfo::onClickEvent = [this](PlayerData_Equip* e, UIEquipInfo::ClickType t) {
        OnEquipInfoAction(e, t);
    };
    if (PlayerData_Equip* worn = HeroEquipment::WornOfType(*currentHerData, slot.equipType);
        worn && worn->GetConfig()) {
        AssetManager::Instance().Open("UIEquipInfo",
                                      {worn, static_cast<int>(UIEquipInfo::ShowMode::EquipStrip)});
        return;
    }
    OpenWearList(slot.equipType);
}

void ViewHeroDetails::OpenWearList(int equipType) {
    UIEquipList::equipInfoShowMode = UIEquipInfo::ShowMode::EquipWear;
    // Over the hero screen in the lobby's centre view, so the bars stay in sight.
    UIBase* list = AssetManager::Instance().Open("UIEquipList", {equipType, currentHerData->heroId});
    if (UIMain* lobby = AssetManager::Instance().GetUI<UIMain>(); list && lobby) lobby->PlaceInCenter(*list);
}

void ViewHeroDetails::OnEquipInfoAction(PlayerData_Equip* equip, UIEquipInfo::ClickType type) {
    LC_LOG_INFO(Ui, std::string("clicked: ") + UIEquipInfo::ClickTypeName(type));
    AssetManager::Instance().Close("UIEquipInfo");
    AssetManager::Instance().Close("UIEquipList");
    if (!equip || !currentHerData || type == UIEquipInfo::ClickType::EquipIntensify) return;
    if (type == UIEquipInfo::ClickType::EquipReplace) {
        // The piece stays on until the new one is worn: wearing onto its type swaps them.
        OpenWearList(equip->equipType);
        return;
    }
    const int heroId = currentHerData->heroId;
    if (type == UIEquipInfo::ClickType::EquipStrip) {
        const PlayerData_Equip piece = *equip;  // the worn entry goes away
        HeroEquipment::Strip(heroId, piece);
    } else {
        HeroEquipment::Wear(heroId, *equip);
    }
    Refresh();
    PlayerData::Save(true);
}

void ViewHeroDetails::OnUpgradeStep() {
    if (!currentHerData) return;
    const int heroId = currentHerData->heroId;
    const HeroUpgradeResult result = HeroUpgrade::Upgrade(heroId);
    if (result == HeroUpgradeResult::NotAffordable) {
        Prompt("hero_upgrade_short");
        return;
    }
    if (result != HeroUpgradeResult::Upgraded) return;
    Refresh();
    Prompt("hero_upgrade_ok");
    SoundManager::Instance().PlaySound(AudioPaths::yingXiongShengJi);
    // Each level is stored as it is shown: a game closed while the finger is down keeps it.
    PlayerData::Save(true);
    // At the cap the button hides under the finger and never hears the release.
    if (configHeroLv.kind == HeroNextLevel::Kind::MaxLevel) RecountAchievements();
}

void ViewHeroDetails::OnUpgradeReleased() {
    PlayerData::Save(true);
    RecountAchievements();
}

void ViewHeroDetails::OnClick_btnUnlock() {
    const int heroId = HeroId();
    const Configs::Hero* hero = ConfigManager::Heros.Find(heroId);
    if (!hero || isUnlock) return;
    if (!PlayerData::diamond.IsCanCost(hero->unlockCostDiamond)) {
        Prompt("hero_unlock_short");
        return;
    }
    AssetManager::Instance().Open(
        "UIPromptBool",
        {LobbyStyle::Text("hero_unlock_ask", {hero->unlockCostDiamond}), [this, heroId](bool yes) {
             if (!yes || HeroUpgrade::Unlock(heroId) != HeroUnlockResult::Unlocked) return;
             Msg::Lobby_UpdateSelectHero.Broadcast();
             if (onUnlocked) onUnlocked();
             Prompt("hero_unlock_ok");
             SoundManager::Instance().PlaySound(AudioPaths::yingXiongJieSuo);
             PlayerData::Save(true);
             RecountAchievements();
         }});
}

void ViewHeroDetails::OnClick_btnDetails() {
    AssetManager::Instance().Open("UIHeroSelectAttributeDesc");
}

}  // namespace lc
