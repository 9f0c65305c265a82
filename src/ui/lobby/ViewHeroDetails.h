#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigsRole.h"
#include "roles/HeroUpgrade.h"
#include "ui/lobby/EquipSlot.h"
#include "ui/lobby/UIEquipInfo.h"
#include "ui/widgets/ItemAry.h"

namespace lc::engine {
class Image;
}

namespace lc {

class ButtonLongPress;
class HeroLobbyData;
class UIText;

// One skill row of the hero panel: the row's text and its icon.
class SkillDescItem : public ItemBase {
  public:
    UIText* text = nullptr;
    engine::Image* imgIcon = nullptr;
    void InitFind(engine::Node* root) override;

    // One row per skill of a hero at heroLv (skills missing from the table are skipped);
    // returns the rows' texts one after the other.
    static std::string ShowAll(ItemAry<SkillDescItem>& rows, const std::vector<int>& skills, int heroLv);
};

// The hero panel: numbers, level and costs, skills with their unlock levels, equipment slots,
// and the upgrade / unlock / details buttons.
class ViewHeroDetails {
  public:
    std::shared_ptr<HeroLobbyData> heroLobbyData;
    bool isUnlock = false;
    bool isCanUpgrade = false;
    bool isCanUnlock = false;
    HeroNextLevel configHeroLv;  // the scaled costs of the current level
    const Configs::HeroQuality* configQuality = nullptr;
    int skillMaxLv = 0;
    PlayerData_Hero* currentHerData = nullptr;
    std::string skillTexts;
    // Runs after an unlock, so the screen can rebuild around the new hero.
    std::function<void()> onUnlocked;

    void InitFind(engine::Node* root);
    void UpdateShow(std::shared_ptr<HeroLobbyData> data, bool owned);
    void Refresh();  // the same hero again
    int HeroId() const;
    engine::Node* Root() const { return root_; }
    ButtonLongPress* UpgradeButton() const { return btnUpgrade_; }

    void OnUpgradeStep();
    void OnUpgradeReleased();
    void OnClick_btnUnlock();
    void OnClick_btnDetails();
    void OnEquipInfoAction(PlayerData_Equip* equip, UIEquipInfo::ClickType type);

  private:
    void ShowStats();
    void ShowCosts();
    void ShowSkills();
    void ShowPictures();
    void ShowEquipSlots();
    void OnClickSlot(EquipSlot& slot);
    void OpenWearList(int equipType);
    void SetCost(UIText* text, int amount, bool affordable);

    engine::Node* root_ = nullptr;
    UIText *textHeroName_ = nullptr, *textHeroLv_ = nullptr;
    UIText *textHp_ = nullptr, *textDef_ = nullptr, *textDodge_ = nullptr;
    UIText *textAtk_ = nullptr, *textAtkSpeed_ = nullptr, *textCrit_ = nullptr;
    engine::Image *imgHeroIcon_ = nullptr, *imgQuality_ = nullptr;
    UIText *textExp_ = nullptr, *textCoin_ = nullptr, *textUnlockDiamond_ = nullptr;
    ButtonLongPress* btnUpgrade_ = nullptr;
    engine::Node *btnUnlock_ = nullptr, *btnDetails_ = nullptr, *equipPoints_ = nullptr;
    UIText* textSkillDetails_ = nullptr;
    std::shared_ptr<ItemAry<SkillDescItem>> itemAry_SkillDesc;
    std::shared_ptr<ItemAry<EquipSlot>> itemAry_EquipSlot;
};

}  // namespace lc
