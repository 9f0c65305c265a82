/*
 * Shows one camp building and passes its upgrade button on to CampsiteUpgrade, which both
 * describes the next level and buys it. SetData stores the building id that a later press uses, so
 * it has to run before the button is of use. A press does not redraw the row: the result goes to
 * onUpgrade, and showing the new level takes another SetData call.
 */
#include "ui/lobby/CampsiteItem.h"

#include <cmath>

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/InvariantNumber.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "roles/CampsiteUpgrade.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {

// "+20" for a flat bonus, "+4%" for a rate.
std::string BonusText(const Configs::Campsite& building, float bonus) {
    if (building.isAttrNum != 0) return "+" + InvariantNumber::Format(bonus);
    // Rounds to two decimals of a percent, which also removes float noise: 0.04f is slightly below
    // 0.04, but times 10000 it rounds to 400, and divided by 100 it gives 4.
    return "+" + InvariantNumber::Format(std::round(static_cast<double>(bonus) * 10000.0) / 100.0) + "%";
}

// An attribute missing from the config shows its id as a number instead of an empty name.
std::string AttributeName(int attributeId) {
    const Configs::Attribute* attribute = ConfigManager::Attributes.Find(attributeId);
    return attribute ? ConfigNames::Attribute(*attribute) : std::to_string(attributeId);
}

}  // namespace

void CampsiteItem::InitFind(engine::Node* root) {
    ItemBase::InitFind(root);
    imgIcon = Find<engine::Image>(root, "imgIcon");
    FindEach<UIText>(root, {{&textName, "textName"},
                            {&textBonus, "textBonus"},
                            {&textCoin, "costLayout/coin/textCoin"},
                            {&textExp, "costLayout/exp/textExp"}});
    costLayout = UIFind::NodeAt(root, "costLayout");
    textMaxLevel = UIFind::NodeAt(root, "textMaxLevel");
    btnUpgrade = UIFind::NodeAt(root, "btnUpgrade");
    // Each call adds a listener, so running InitFind twice on a row would make one press upgrade
    // twice. The listener holds `this`, so the row must not move or go away while the button can
    // still be pressed.
    if (auto* b = Find<UIButton>(root, "btnUpgrade"))
        b->onClick.AddListener([this] { OnClick_btnUpgrade(); });
}

bool CampsiteItem::SetData(const Configs::Campsite& building) {
    buildingId = building.buildingId;
    if (gameObject) gameObject->SetName("building_" + std::to_string(buildingId));
    if (imgIcon) imgIcon->sprite = std::string("SA_UI/") + "campsite_" + std::to_string(buildingId);
    const CampsiteNextLevel next = CampsiteUpgrade::NextLevel(buildingId);
    // Only a priced level has a cost, a button and a next bonus to show. The top-level mark has
    // its own test below, so a kind that is neither shows no price and no mark.
    const bool priced = next.kind == CampsiteNextLevel::Kind::Priced;
    if (textName)
        textName->SetText(
            LobbyText::Get("campsite_name_lv", {ConfigNames::Campsite(building), next.lv, next.maxLv}));
    if (textBonus) {
        std::string text = AttributeName(building.attributeId) + " " + BonusText(building, next.bonus);
        if (priced) text += LobbyText::Get("campsite_next_bonus", {BonusText(building, next.nextBonus)});
        textBonus->SetText(text);
    }
    const bool coin = PlayerData::coin.IsCanCost(next.costCoin),
               exp = PlayerData::exp.IsCanCost(next.costExp);
    LobbyStyle::Show(costLayout, priced);
    LobbyStyle::Show(textMaxLevel, next.kind == CampsiteNextLevel::Kind::MaxLevel);
    if (textCoin) {
        textCoin->SetText(std::to_string(next.costCoin));
        textCoin->color = LobbyStyle::Affordable(coin);
    }
    if (textExp) {
        textExp->SetText(std::to_string(next.costExp));
        textExp->color = LobbyStyle::Affordable(exp);
    }
    // The experience price only shows where a level asks for it.
    LobbyStyle::Show(textExp ? textExp->GetNode()->Parent() : nullptr, priced && next.costExp > 0);
    LobbyStyle::Show(btnUpgrade, priced);
    // `priced` is part of the result so that a building without a next level is not reported as
    // payable, whatever its cost fields hold.
    return priced && coin && exp;
}

void CampsiteItem::OnClick_btnUpgrade() {
    // The purchase is decided by this result, not by what SetData showed, since coins may have
    // changed in between. Only a lack of means gets a prompt; any other failure just reaches
    // onUpgrade as false.
    const CampsiteUpgradeResult result = CampsiteUpgrade::Upgrade(buildingId);
    if (result == CampsiteUpgradeResult::NotAffordable) LobbyStyle::Prompt("hero_upgrade_short");
    if (onUpgrade) onUpgrade(result == CampsiteUpgradeResult::Upgraded);
}

}  // namespace lc
