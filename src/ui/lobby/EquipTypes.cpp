#include "ui/lobby/EquipTypes.h"

#include "ui/lobby/LobbySprites.h"

namespace lc {

const std::vector<EquipTypeInfo>& EquipTypes::All() {
    static const std::vector<EquipTypeInfo> kTypes = {
        {1, "equip_type_1", "slot_1"}, {2, "equip_type_2", "slot_2"}, {3, "equip_type_3", "slot_3"},
        {4, "equip_type_4", "slot_4"}, {5, "equip_type_5", "slot_5"}, {6, "equip_type_6", "slot_6"},
    };
    return kTypes;
}

const EquipTypeInfo* EquipTypes::Find(int type) {
    for (const EquipTypeInfo& info : All())
        if (info.type == type) return &info;
    return nullptr;
}

std::string EquipTypes::MarkSprite(int type) {
    const EquipTypeInfo* info = Find(type);
    return info ? LobbySprites::Equip(info->mark) : std::string();
}

}  // namespace lc
