#include "battle/map/BattleSettlement.h"

#include "battle/map/BattleDataManager.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"

namespace lc {

void BattleSettlement::SettleIntoProfile(BattleDataManager& run, int coin, int exp, int diamond) {
    LC_LOG_INFO(Battle, "settlement: the run's loot saved into the profile");
    PlayerData::coin.Add(coin, false);
    PlayerData::diamond.Add(diamond, false);
    PlayerData::exp.Add(exp, false);
    for (const auto& stack : run.last_battleGetItems.items)
        PlayerData::allItems.AddItem(stack.itemID, stack.itemCount);
    for (const auto& stack : run.last_battleGetEquips.equips) {
        PlayerData_Equip& piece = PlayerData::allEquips.AddEquip(stack.equipID, 0, 0);
        piece.AddEquipNum(stack.equipCount - 1);
    }
    run.ClearCacheBattleAward();
    PlayerData::Save(true);
}

}  // namespace lc
