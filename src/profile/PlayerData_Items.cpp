#include "profile/PlayerData_Items.h"

#include "core/SaturatingMath.h"

namespace lc {

void PlayerData_Items::AddItem(int itemID, int addCount) {
    for (PlayerData_Item& it : items) {
        if (it.itemID == itemID) {
            it.itemCount = SaturatingMath::Add(it.itemCount, addCount);
            return;
        }
    }
    PlayerData_Item item;
    item.itemID = itemID;
    item.itemCount = addCount;
    items.push_back(item);
}

}  // namespace lc
