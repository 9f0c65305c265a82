#pragma once

#include "config/ConfigField.h"

// Records of the lobby: gift codes, texts, tasks, the shop and the camp.
namespace lc::Configs {

struct Cdkey {
    int giftId = 0;
    std::string cdkey;
    int awardExp = 0;
    int awardCoin = 0;
    int awardDiamond = 0;
    int awardStone = 0;
    ConfigArray<int> awardEquip;
    ConfigArray<int> openMap;
    std::string desc;

    static constexpr auto Fields() {
        using R = Cdkey;
        return std::make_tuple(MakeField("giftId", &R::giftId), MakeField("cdkey", &R::cdkey),
                               MakeField("awardExp", &R::awardExp), MakeField("awardCoin", &R::awardCoin),
                               MakeField("awardDiamond", &R::awardDiamond),
                               MakeField("awardStone", &R::awardStone),
                               MakeField("awardEquip", &R::awardEquip), MakeField("openMap", &R::openMap),
                               MakeField("desc", &R::desc));
    }
};

struct Desc {
    std::string Id;
    std::string cn;
    std::string english;

    static constexpr auto Fields() {
        using R = Desc;
        return std::make_tuple(MakeField("Id", &R::Id), MakeField("cn", &R::cn),
                               MakeField("english", &R::english));
    }
};

struct Task {
    int taskId = 0;
    std::string name;
    std::string desc;  // text id
    int preTaskId = 0;
    int type = 0;
    int param1 = 0;
    int param2 = 0;
    int awardExp = 0;
    int awardCoin = 0;
    int awardDiamond = 0;
    int awardStone = 0;
    int awardEquip = 0;

    static constexpr auto Fields() {
        using R = Task;
        return std::make_tuple(
            MakeField("taskId", &R::taskId), MakeField("name", &R::name), MakeField("desc", &R::desc),
            MakeField("preTaskId", &R::preTaskId), MakeField("type", &R::type),
            MakeField("param1", &R::param1), MakeField("param2", &R::param2),
            MakeField("awardExp", &R::awardExp), MakeField("awardCoin", &R::awardCoin),
            MakeField("awardDiamond", &R::awardDiamond), MakeField("awardStone", &R::awardStone),
            MakeField("awardEquip", &R::awardEquip));
    }
};

struct Shop {
    int shopItemId = 0;  // also the kind: 1 exp, 2 coins, 3 diamonds, 4 equipment
    std::string shopItemName;
    int exp = 0;
    int gold = 0;
    int diamond = 0;
    ConfigArray<int> equipIds;
    int dailyTimes = 0;
    ConfigArray<int> firstBonusRate;  // range [a, b]
    float bonusProp = 0;
    int bonusMaxTimes = 0;
    ConfigArray<int> otherBonusRate;  // range [a, b]

    static constexpr auto Fields() {
        using R = Shop;
        return std::make_tuple(
            MakeField("shopItemId", &R::shopItemId), MakeField("shopItemName", &R::shopItemName),
            MakeField("exp", &R::exp), MakeField("gold", &R::gold), MakeField("diamond", &R::diamond),
            MakeField("equipIds", &R::equipIds), MakeField("dailyTimes", &R::dailyTimes),
            MakeField("firstBonusRate", &R::firstBonusRate), MakeField("bonusProp", &R::bonusProp),
            MakeField("bonusMaxTimes", &R::bonusMaxTimes), MakeField("otherBonusRate", &R::otherBonusRate));
    }
};

// One level of a camp building.
struct CampsiteLv {
    int campsiteLv = 0;  // 1, 2, ... without gaps
    float bonus = 0;     // the building's whole bonus at this level (a rate: 0.1 = +10 %)
    int costCoin = 0;    // price of reaching this level from the one below
    int costExp = 0;

    static constexpr auto Fields() {
        using R = CampsiteLv;
        return std::make_tuple(MakeField("campsiteLv", &R::campsiteLv), MakeField("bonus", &R::bonus),
                               MakeField("costCoin", &R::costCoin), MakeField("costExp", &R::costExp));
    }
};

// A camp building: raises one attribute of every hero in the lobby, flat or as a rate.
struct Campsite {
    int buildingId = 0;
    std::string buildingName;
    int attributeId = 0;  // 1..13
    int isAttrNum = 0;    // 1 flat (campsiteData), 0 rate (campsiteRatioData)
    ConfigArray<CampsiteLv> levels;

    static constexpr auto Fields() {
        using R = Campsite;
        return std::make_tuple(MakeField("buildingId", &R::buildingId),
                               MakeField("buildingName", &R::buildingName),
                               MakeField("attributeId", &R::attributeId),
                               MakeField("isAttrNum", &R::isAttrNum), MakeField("levels", &R::levels));
    }
};

}  // namespace lc::Configs
