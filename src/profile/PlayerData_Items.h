#pragma once

#include <vector>

#include "profile/PlayerData_Item.h"
#include "profile/SaveMember.h"

namespace lc {

// The item inventory (also a run's loot list).
struct PlayerData_Items {
    std::vector<PlayerData_Item> items;

    // Adds to the entry of `itemID`, or appends a new entry with `addCount`.
    void AddItem(int itemID, int addCount);
    // Appends the record unchanged.
    void AddItem(const PlayerData_Item& record) { items.push_back(record); }
    void ClearAll() { items.clear(); }

    static constexpr auto SaveMembers() { return std::make_tuple(Member("items", &PlayerData_Items::items)); }
    bool operator==(const PlayerData_Items&) const = default;
};

}  // namespace lc
