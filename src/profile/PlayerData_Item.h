#pragma once

#include <memory>
#include <optional>

#include "config/Configs.h"
#include "core/SaturatingMath.h"
#include "profile/ProfileSprite.h"
#include "profile/SaveMember.h"

namespace lc {

// A stack of one item (the enhancement stone is item 1).
struct PlayerData_Item {
    int itemID = 0;
    int itemCount = 0;

    // The Item record of `itemID` (cached), or nullptr when the table has none.
    const Configs::Item* GetConfig() const;
    // Frame "zhuangbeige-1" and icon "qianghuashi" of the equipment atlas; none without a record.
    std::optional<ProfileSprite> GetEquipFrameSprite() const;
    std::optional<ProfileSprite> GetIconSprite() const;
    void AddEquipNum(int v) { itemCount = SaturatingMath::Add(itemCount, v); }
    void ReduceEquipNum(int v) { itemCount -= v; }

    static constexpr auto SaveMembers() {
        using R = PlayerData_Item;
        return std::make_tuple(Member("itemID", &R::itemID), Member("itemCount", &R::itemCount));
    }
    bool operator==(const PlayerData_Item& o) const { return itemID == o.itemID && itemCount == o.itemCount; }

  private:
    std::optional<ProfileSprite> EquipAtlasSprite(const char* name) const;

    mutable std::shared_ptr<const Configs::Item> config_;  // not saved
};

}  // namespace lc
