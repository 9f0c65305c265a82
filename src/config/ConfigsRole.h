#pragma once

#include "config/ConfigField.h"

// Records of the fighters: monsters, bosses, heroes and their level tables.
namespace lc::Configs {

struct Monster {
    int monsterId = 0;
    int type = 0;   // kind 1..3
    int shape = 0;  // 1..3
    int color = 0;  // 1..3
    std::string desc;
    ConfigArray<double> initAttributes;
    ConfigArray<double> layerGrowthAttributes;
    ConfigArray<double> bossNumGrowthAttributes;

    static constexpr auto Fields() {
        using R = Monster;
        return std::make_tuple(MakeField("monsterId", &R::monsterId), MakeField("type", &R::type),
                               MakeField("shape", &R::shape), MakeField("color", &R::color),
                               MakeField("desc", &R::desc), MakeField("initAttributes", &R::initAttributes),
                               MakeField("layerGrowthAttributes", &R::layerGrowthAttributes),
                               MakeField("bossNumGrowthAttributes", &R::bossNumGrowthAttributes));
    }
};

struct Boss {
    int bossId = 0;
    int bossType = 0;  // 1 small, 2 big, 3 final
    std::string desc;
    ConfigArray<double> initAttributes;
    ConfigArray<double> bossNumGrowthAttributes;
    ConfigArray<int> inbornSkills;
    ConfigArray<int> acquiredSkills;
    int acquiredSkillNum = 0;
    int initSkillTotalLv = 0;
    int skillTotalLvGrowth = 0;

    static constexpr auto Fields() {
        using R = Boss;
        return std::make_tuple(MakeField("bossId", &R::bossId), MakeField("bossType", &R::bossType),
                               MakeField("desc", &R::desc), MakeField("initAttributes", &R::initAttributes),
                               MakeField("bossNumGrowthAttributes", &R::bossNumGrowthAttributes),
                               MakeField("inbornSkills", &R::inbornSkills),
                               MakeField("acquiredSkills", &R::acquiredSkills),
                               MakeField("acquiredSkillNum", &R::acquiredSkillNum),
                               MakeField("initSkillTotalLv", &R::initSkillTotalLv),
                               MakeField("skillTotalLvGrowth", &R::skillTotalLvGrowth));
    }
};

struct HeroQuality {
    int heroQualityLv = 0;
    std::string QualityName;
    int maxLv = 0;
    int skillNum = 0;
    float upgradeCostRate = 0;

    static constexpr auto Fields() {
        using R = HeroQuality;
        return std::make_tuple(MakeField("heroQualityLv", &R::heroQualityLv),
                               MakeField("QualityName", &R::QualityName), MakeField("maxLv", &R::maxLv),
                               MakeField("skillNum", &R::skillNum),
                               MakeField("upgradeCostRate", &R::upgradeCostRate));
    }
};

struct Hero {
    int heroId = 0;
    std::string heroName;
    std::string heroCardName;
    std::string heroActorName;
    int quality = 0;
    ConfigArray<int> inbornSkills;
    ConfigArray<double> initAttributes;
    ConfigArray<double> growthAttributes;
    int unlockCostDiamond = 0;

    static constexpr auto Fields() {
        using R = Hero;
        return std::make_tuple(MakeField("heroId", &R::heroId), MakeField("heroName", &R::heroName),
                               MakeField("heroCardName", &R::heroCardName),
                               MakeField("heroActorName", &R::heroActorName),
                               MakeField("quality", &R::quality), MakeField("inbornSkills", &R::inbornSkills),
                               MakeField("initAttributes", &R::initAttributes),
                               MakeField("growthAttributes", &R::growthAttributes),
                               MakeField("unlockCostDiamond", &R::unlockCostDiamond));
    }
};

struct HeroLv {
    int heroLv = 0;
    int upgradeCostExp = 0;
    int upgradeCostCoin = 0;
    int upgradeCostDiamond = 0;

    static constexpr auto Fields() {
        using R = HeroLv;
        return std::make_tuple(MakeField("heroLv", &R::heroLv),
                               MakeField("upgradeCostExp", &R::upgradeCostExp),
                               MakeField("upgradeCostCoin", &R::upgradeCostCoin),
                               MakeField("upgradeCostDiamond", &R::upgradeCostDiamond));
    }
};

struct HeroSkillLv {
    int skillLv = 0;
    int skill1NeedHeroLv = 0;
    int skill2NeedHeroLv = 0;
    int skill3NeedHeroLv = 0;
    int skill4NeedHeroLv = 0;
    int skill5NeedHeroLv = 0;

    static constexpr auto Fields() {
        using R = HeroSkillLv;
        return std::make_tuple(MakeField("skillLv", &R::skillLv),
                               MakeField("skill1NeedHeroLv", &R::skill1NeedHeroLv),
                               MakeField("skill2NeedHeroLv", &R::skill2NeedHeroLv),
                               MakeField("skill3NeedHeroLv", &R::skill3NeedHeroLv),
                               MakeField("skill4NeedHeroLv", &R::skill4NeedHeroLv),
                               MakeField("skill5NeedHeroLv", &R::skill5NeedHeroLv));
    }
};

// Attribute ids of the attribute vector also key this table.
struct Attribute {
    int attributeId = 0;
    std::string attributeType;
    std::string attributeName;
    int min = 0;
    int max = 0;  // 0: no upper bound
    std::string attributeDesc;

    static constexpr auto Fields() {
        using R = Attribute;
        return std::make_tuple(MakeField("attributeId", &R::attributeId),
                               MakeField("attributeType", &R::attributeType),
                               MakeField("attributeName", &R::attributeName), MakeField("min", &R::min),
                               MakeField("max", &R::max), MakeField("attributeDesc", &R::attributeDesc));
    }
};

struct Status {
    int statusId = 0;
    std::string statusType;
    std::string statusName;
    std::string statusDesc;

    static constexpr auto Fields() {
        using R = Status;
        return std::make_tuple(MakeField("statusId", &R::statusId), MakeField("statusType", &R::statusType),
                               MakeField("statusName", &R::statusName),
                               MakeField("statusDesc", &R::statusDesc));
    }
};

}  // namespace lc::Configs
