#pragma once

#include "config/ConfigField.h"

// Records of skills and their levels.
namespace lc::Configs {

struct Skill {
    int skillId = 0;
    std::string skillName;
    std::string desc;  // text id
    int maxLv = 0;
    int heroId = 0;
    int bossId = 0;
    ConfigArray<float> condition;  // [condition id, condition target, threshold or delay]
    int once = 0;
    float prob = 0;
    int target = 0;  // 0: the owner, else the opponent
    float interval = 0;
    float time = 0;
    ConfigArray<float> effect;  // [attribute id, kind (0 rate), amount, ...]
    ConfigArray<float> status;  // [status type, seconds] or empty
    std::string info;

    static constexpr auto Fields() {
        using R = Skill;
        return std::make_tuple(
            MakeField("skillId", &R::skillId), MakeField("skillName", &R::skillName),
            MakeField("desc", &R::desc), MakeField("maxLv", &R::maxLv), MakeField("heroId", &R::heroId),
            MakeField("bossId", &R::bossId), MakeField("condition", &R::condition),
            MakeField("once", &R::once), MakeField("prob", &R::prob), MakeField("target", &R::target),
            MakeField("interval", &R::interval), MakeField("time", &R::time), MakeField("effect", &R::effect),
            MakeField("status", &R::status), MakeField("info", &R::info));
    }
};

struct SkillCondition {
    int conditionId = 0;
    std::string conditionDesc;
    std::string param1Desc;
    std::string param2Desc;
    std::string validTime;

    static constexpr auto Fields() {
        using R = SkillCondition;
        return std::make_tuple(
            MakeField("conditionId", &R::conditionId), MakeField("conditionDesc", &R::conditionDesc),
            MakeField("param1Desc", &R::param1Desc), MakeField("param2Desc", &R::param2Desc),
            MakeField("validTime", &R::validTime));
    }
};

struct SkillLv {
    int skillLv = 0;
    float skillEffectRate = 0;
    float statusTimeRate = 0;

    static constexpr auto Fields() {
        using R = SkillLv;
        return std::make_tuple(MakeField("skillLv", &R::skillLv),
                               MakeField("skillEffectRate", &R::skillEffectRate),
                               MakeField("statusTimeRate", &R::statusTimeRate));
    }
};

struct ComposeSkill {
    int ComposeId = 0;
    int color = 0;
    int shape = 0;
    int type = 0;
    std::string typeInfo;
    std::string award1;
    std::string award2;
    std::string award3;
    std::string award4;

    static constexpr auto Fields() {
        using R = ComposeSkill;
        return std::make_tuple(MakeField("ComposeId", &R::ComposeId), MakeField("color", &R::color),
                               MakeField("shape", &R::shape), MakeField("type", &R::type),
                               MakeField("typeInfo", &R::typeInfo), MakeField("award1", &R::award1),
                               MakeField("award2", &R::award2), MakeField("award3", &R::award3),
                               MakeField("award4", &R::award4));
    }
};

}  // namespace lc::Configs
