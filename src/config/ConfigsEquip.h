#pragma once

#include "config/ConfigField.h"

// Records of equipment, its quality and star tables, and items.
namespace lc::Configs {

struct EquipQuality {
    int equipQualityLv = 0;
    std::string QualityName;
    int maxStar = 0;
    int baseEquipExp = 0;

    static constexpr auto Fields() {
        using R = EquipQuality;
        return std::make_tuple(MakeField("equipQualityLv", &R::equipQualityLv),
                               MakeField("QualityName", &R::QualityName), MakeField("maxStar", &R::maxStar),
                               MakeField("baseEquipExp", &R::baseEquipExp));
    }
};

struct EquipStar {
    int equipStarLv = 0;
    int attrNum = 0;
    int upgradeCostEquipExp = 0;
    float upgradeCostCoinRate = 0;
    float upgradeCostDiamondRate = 0;

    static constexpr auto Fields() {
        using R = EquipStar;
        return std::make_tuple(MakeField("equipStarLv", &R::equipStarLv), MakeField("attrNum", &R::attrNum),
                               MakeField("upgradeCostEquipExp", &R::upgradeCostEquipExp),
                               MakeField("upgradeCostCoinRate", &R::upgradeCostCoinRate),
                               MakeField("upgradeCostDiamondRate", &R::upgradeCostDiamondRate));
    }
};

struct Equip {
    int equipId = 0;
    std::string equipName;
    int equipType = 0;
    int quality = 0;
    int heroId = 0;              // 0 or less: any hero
    ConfigArray<float> effect1;  // [attribute id, flag (0 ratio), amount]
    ConfigArray<float> effect2;
    ConfigArray<float> effect3;
    ConfigArray<float> effect4;

    static constexpr auto Fields() {
        using R = Equip;
        return std::make_tuple(MakeField("equipId", &R::equipId), MakeField("equipName", &R::equipName),
                               MakeField("equipType", &R::equipType), MakeField("quality", &R::quality),
                               MakeField("heroId", &R::heroId), MakeField("effect1", &R::effect1),
                               MakeField("effect2", &R::effect2), MakeField("effect3", &R::effect3),
                               MakeField("effect4", &R::effect4));
    }
};

struct Item {
    int itemId = 0;  // 1: the enhancement stone
    std::string itemName;
    int itemType = 0;
    int param = 0;

    static constexpr auto Fields() {
        using R = Item;
        return std::make_tuple(MakeField("itemId", &R::itemId), MakeField("itemName", &R::itemName),
                               MakeField("itemType", &R::itemType), MakeField("param", &R::param));
    }
};

}  // namespace lc::Configs
