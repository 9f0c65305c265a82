#pragma once

#include <memory>
#include <optional>

#include "config/Configs.h"
#include "core/SaturatingMath.h"
#include "profile/ProfileSprite.h"
#include "profile/SaveMember.h"

namespace lc {

// A stack of equipment pieces with the same id, star level and star experience, or one worn piece.
struct PlayerData_Equip {
    int equipID = 0;
    int equipType = 0;  // copied from the Equip record when the stack is made
    int starLv = 0;
    int starExp = 0;  // enhancement experience inside the current star
    int equipCount = 0;

    PlayerData_Equip() = default;
    PlayerData_Equip(int id, int type, int star, int exp, int count)
        : equipID(id), equipType(type), starLv(star), starExp(exp), equipCount(count) {}

    // The Equip record of `equipID` (cached), or nullptr when the table has none.
    const Configs::Equip* GetConfig() const;
    // Frame "zhuangbeige-{quality}" of the equipment atlas; none without a record.
    std::optional<ProfileSprite> GetEquipFrameSprite() const;
    void AddEquipNum(int v) { equipCount = SaturatingMath::Add(equipCount, v); }
    void ReduceEquipNum(int v) { equipCount -= v; }

    static constexpr auto SaveMembers() {
        using R = PlayerData_Equip;
        return std::make_tuple(Member("equipID", &R::equipID), Member("equipType", &R::equipType),
                               Member("starLv", &R::starLv), Member("starExp", &R::starExp),
                               Member("equipCount", &R::equipCount));
    }
    bool operator==(const PlayerData_Equip& o) const {
        return equipID == o.equipID && equipType == o.equipType && starLv == o.starLv &&
               starExp == o.starExp && equipCount == o.equipCount;
    }

  private:
    mutable std::shared_ptr<const Configs::Equip> config_;  // not saved
};

}  // namespace lc
