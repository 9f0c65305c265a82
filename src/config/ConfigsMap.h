#pragma once

#include "config/ConfigField.h"

// Records of maps and of the awards won on the board.
namespace lc::Configs {

struct Map {
    int mapId = 0;
    std::string mapName;
    int preMapId = 0;
    float monsterAttrRate = 0;
    int monsterExp = 0;
    ConfigArray<float> combineAwardRate;  // range [a, b]
    int layerCoin = 0;
    float layerAddHpProp = 0;
    ConfigArray<float> layerAddRandAttr;  // range [a, b]
    ConfigArray<int> bossLayers;          // per boss type index: layer period
    ConfigArray<float> killBossAddHpProp;
    ConfigArray<int> bossExp;
    ConfigArray<int> bossCoin;
    ConfigArray<int> bossDiamond;
    ConfigArray<int> bossStone;
    ConfigArray<float> bossEquipProp;
    ConfigArray<int> smallBossEquipIds;
    ConfigArray<int> bigBossEquipIds;
    ConfigArray<int> finalBossEquipIds;
    ConfigArray<int> smallBossIds;
    ConfigArray<int> bigBossIds;
    ConfigArray<int> finalBossId;
    ConfigArray<int> awardRandSkills;
    ConfigArray<int> firstFinishAward;  // exp, coins, diamonds, equipment id
    int unlockCostDiamond = 0;
    std::string desc;  // text id

    static constexpr auto Fields() {
        using R = Map;
        return std::make_tuple(
            MakeField("mapId", &R::mapId), MakeField("mapName", &R::mapName),
            MakeField("preMapId", &R::preMapId), MakeField("monsterAttrRate", &R::monsterAttrRate),
            MakeField("monsterExp", &R::monsterExp), MakeField("combineAwardRate", &R::combineAwardRate),
            MakeField("layerCoin", &R::layerCoin), MakeField("layerAddHpProp", &R::layerAddHpProp),
            MakeField("layerAddRandAttr", &R::layerAddRandAttr), MakeField("bossLayers", &R::bossLayers),
            MakeField("killBossAddHpProp", &R::killBossAddHpProp), MakeField("bossExp", &R::bossExp),
            MakeField("bossCoin", &R::bossCoin), MakeField("bossDiamond", &R::bossDiamond),
            MakeField("bossStone", &R::bossStone), MakeField("bossEquipProp", &R::bossEquipProp),
            MakeField("smallBossEquipIds", &R::smallBossEquipIds),
            MakeField("bigBossEquipIds", &R::bigBossEquipIds),
            MakeField("finalBossEquipIds", &R::finalBossEquipIds),
            MakeField("smallBossIds", &R::smallBossIds), MakeField("bigBossIds", &R::bigBossIds),
            MakeField("finalBossId", &R::finalBossId), MakeField("awardRandSkills", &R::awardRandSkills),
            MakeField("firstFinishAward", &R::firstFinishAward),
            MakeField("unlockCostDiamond", &R::unlockCostDiamond), MakeField("desc", &R::desc));
    }
};

// A designer's scratch record; the single record of its table.
struct TestMap2_ {
    int mapId = 0;
    std::string mapName;
    int monsterExp = 0;
    float combineAwardRate = 0;
    int layerCoin = 0;
    float layerAddHpProp = 0;
    int layerAddRandAttr = 0;
    ConfigArray<int> bossLayers;
    ConfigArray<float> killBossAddHpProp;
    ConfigArray<int> bossExp;
    ConfigArray<int> bossCoin;
    ConfigArray<int> bossDiamond;
    ConfigArray<int> bigBossIds;
    int finalBossId = 0;
    ConfigArray<int> awardRandSkills;
    ConfigArray<int> firstFinishAward;
    int unlockCostDiamond = 0;

    static constexpr auto Fields() {
        using R = TestMap2_;
        return std::make_tuple(
            MakeField("mapId", &R::mapId), MakeField("mapName", &R::mapName),
            MakeField("monsterExp", &R::monsterExp), MakeField("combineAwardRate", &R::combineAwardRate),
            MakeField("layerCoin", &R::layerCoin), MakeField("layerAddHpProp", &R::layerAddHpProp),
            MakeField("layerAddRandAttr", &R::layerAddRandAttr), MakeField("bossLayers", &R::bossLayers),
            MakeField("killBossAddHpProp", &R::killBossAddHpProp), MakeField("bossExp", &R::bossExp),
            MakeField("bossCoin", &R::bossCoin), MakeField("bossDiamond", &R::bossDiamond),
            MakeField("bigBossIds", &R::bigBossIds), MakeField("finalBossId", &R::finalBossId),
            MakeField("awardRandSkills", &R::awardRandSkills),
            MakeField("firstFinishAward", &R::firstFinishAward),
            MakeField("unlockCostDiamond", &R::unlockCostDiamond));
    }
};

// Keys 1-3: colour 1-3, 4-6: shape 1-3, 7-9: kind 1-3.
struct CombineAward {
    int combineId = 0;
    int color = 0;
    int shape = 0;
    int type = 0;
    int addAttrType = 0;  // attribute id, or 100 run exp, 101 coins, 102 diamonds
    float addAttrBaseValue = 0;
    int isAttrNum = 0;  // 1 flat, 0 ratio
    std::string desc;

    static constexpr auto Fields() {
        using R = CombineAward;
        return std::make_tuple(MakeField("combineId", &R::combineId), MakeField("color", &R::color),
                               MakeField("shape", &R::shape), MakeField("type", &R::type),
                               MakeField("addAttrType", &R::addAttrType),
                               MakeField("addAttrBaseValue", &R::addAttrBaseValue),
                               MakeField("isAttrNum", &R::isAttrNum), MakeField("desc", &R::desc));
    }
};

}  // namespace lc::Configs
