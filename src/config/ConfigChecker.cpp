#include "config/ConfigChecker.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/ConfigManager.h"
#include "config/ConfigRegistry.h"

namespace lc {

namespace {

using M = ConfigManager;

constexpr std::size_t kAttributeArraySize = 13;  // element k holds attribute id k + 1
constexpr std::size_t kBossTypes = 3;            // small, big, final
constexpr std::size_t kHeroSkillColumns = 5;     // HeroSkillLv.skill1NeedHeroLv .. skill5NeedHeroLv
constexpr int kFirstStatus = 1001;               // Stuned
constexpr int kLastStatus = 1005;                // Invincibility

ConfigPlace At(std::string_view record, std::string_view keyField, int key) {
    return {record, std::string(keyField) + " " + std::to_string(key)};
}
ConfigPlace WholeTable(std::string_view record) {
    return {record, ""};
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
bool IsVectorAttribute(int id) {
    return InRange(id, 0, 13);
}
bool IsRunCurrency(int id) {
    return InRange(id, 100, 102);
}
bool IsConditionId(int id) {
    return InRange(id, 1, 5) || InRange(id, 100, 106);
}

std::string Int(int v) {
    return std::to_string(v);
}

// Beyond these a number is a typo, and the fight arithmetic loses its meaning.
constexpr double kMaxHpOrAttack = 1e9;
constexpr int kMaxLevelCap = 1000;

bool NeedAttributeArray(ConfigProblems& p, const ConfigPlace& at, std::string_view field,
                        const Configs::ConfigArray<double>& a) {
    return p.NeedArray(at, field, a, kAttributeArraySize, kAttributeArraySize);
}

// A fighter's numbers: element 0 is HP, 1 attack, 2 attack speed.
void NeedSaneFighter(ConfigProblems& p, const ConfigPlace& at, std::string_view field,
                     const Configs::ConfigArray<double>& a, bool initial) {
    if (!NeedAttributeArray(p, at, field, a)) return;
    const double hp = (*a)[0], atk = (*a)[1], atkSpeed = (*a)[2];
    if (initial) {
        p.Require(hp >= 0, at, field, "HP " + NumberText(hp) + " is negative");
        p.Require(atkSpeed >= 0, at, field, "attack speed " + NumberText(atkSpeed) + " is negative");
    }
    p.Require(hp <= kMaxHpOrAttack, at, field, "HP " + NumberText(hp) + " is above 1e9");
    p.Require(atk <= kMaxHpOrAttack, at, field, "attack " + NumberText(atk) + " is above 1e9");
}

void NeedLevelCap(ConfigProblems& p, const ConfigPlace& at, int maxLv) {
    p.Require(maxLv <= kMaxLevelCap, at, "maxLv", Int(maxLv) + " is above " + Int(kMaxLevelCap));
}

void CheckRepeatedMembers(ConfigProblems& p) {
    for (const ConfigTableInfo& t : ConfigRegistry::Tables()) {
        for (const auto& r : M::RepeatedMembersOf(t.recordName))
            p.Add(ConfigPlace{t.recordName, r.key}, r.member, "written twice in one record");
    }
}

void NeedBetween(ConfigProblems& p, const ConfigPlace& at, std::string_view field, int v, int lo, int hi) {
    p.Require(InRange(v, lo, hi), at, field, Int(v) + " is outside " + Int(lo) + ".." + Int(hi));
}

void NeedNotNegative(ConfigProblems& p, const ConfigPlace& at, std::string_view field, double v) {
    p.Require(v >= 0, at, field, NumberText(v) + " is negative");
}

template <typename V>
void NeedKeysFromTo(ConfigProblems& p, std::string_view record, std::string_view keyField,
                    const ConfigTable<int, V>& table, int from, int to, const std::string& why) {
    for (int k = from; k <= to; ++k) {
        if (!table.Contains(k))
            p.Add(WholeTable(record), keyField, "key " + Int(k) + " is missing (" + why + ")");
    }
}

void CheckFilesPresent(ConfigProblems& p) {
    for (const ConfigTableInfo& t : ConfigRegistry::Tables()) {
        if (M::SourceFileOf(t.recordName).empty()) p.AddNotLoaded(t.recordName);
    }
}

void CheckAttributes(ConfigProblems& p) {
    NeedKeysFromTo(p, "Attribute", "attributeId", M::Attributes, 1, 13,
                   "every attribute id 1 to 13 is clamped");
    for (const auto& [id, a] : M::Attributes) {
        const ConfigPlace at = At("Attribute", "attributeId", id);
        p.Require(IsVectorAttribute(id) || IsRunCurrency(id), at, "attributeId",
                  "not an attribute id (0..13, 100..102)");
        p.Require(!a->attributeName.empty(), at, "attributeName", "empty");
        p.Require(a->max == 0 || a->min <= a->max, at, "max",
                  "minimum " + Int(a->min) + " above maximum " + Int(a->max));
        if (id == 3)
            p.Require(a->min > 0, at, "min", "atkSpeed needs a minimum above 0 (attacks per minute)");
    }
}

void CheckCombineAwards(ConfigProblems& p) {
    NeedKeysFromTo(p, "CombineAward", "combineId", M::CombineAwards, 1, 9,
                   "every colour, shape and kind 1 to 3");
    for (const auto& [id, c] : M::CombineAwards) {
        const ConfigPlace at = At("CombineAward", "combineId", id);
        if (IsVectorAttribute(c->addAttrType) || IsRunCurrency(c->addAttrType)) {
            p.NeedId(at, "addAttrType", M::Attributes, c->addAttrType, "Attributes",
                     " (its name labels the award)");
        } else {
            p.Add(at, "addAttrType", Int(c->addAttrType) + " is neither an attribute id nor 100..102");
        }
        NeedBetween(p, at, "isAttrNum", c->isAttrNum, 0, 1);
    }
}

template <typename V>
int LargestKey(const ConfigTable<int, V>& table) {
    int largest = 0;
    for (const auto& e : table) largest = std::max(largest, e.key);
    return largest;
}

void CheckLevelTables(ConfigProblems& p) {
    NeedKeysFromTo(p, "HeroSkillLv", "skillLv", M::HeroSkillLvs, 1, static_cast<int>(M::HeroSkillLvs.size()),
                   "keys run 1 to the table size without gaps");
    p.Require(!M::SkillLvs.empty(), WholeTable("SkillLv"), "", "no skill levels");
    NeedKeysFromTo(p, "SkillLv", "skillLv", M::SkillLvs, 1, LargestKey(M::SkillLvs),
                   "every level up to the run's cap is looked up");
    for (const auto& [lv, s] : M::SkillLvs) {
        const ConfigPlace at = At("SkillLv", "skillLv", lv);
        NeedNotNegative(p, at, "skillEffectRate", s->skillEffectRate);
        NeedNotNegative(p, at, "statusTimeRate", s->statusTimeRate);
    }
    int maxStar = 0;
    for (const auto& [q, eq] : M::EquipQualitys) {
        const ConfigPlace at = At("EquipQuality", "equipQualityLv", q);
        NeedNotNegative(p, at, "maxStar", eq->maxStar);
        NeedNotNegative(p, at, "baseEquipExp", eq->baseEquipExp);
        maxStar = std::max(maxStar, eq->maxStar);
    }
    NeedKeysFromTo(p, "EquipStar", "equipStarLv", M::EquipStars, 0, maxStar,
                   "every star from 0 to the largest maxStar");
    for (const auto& [star, s] : M::EquipStars) {
        const ConfigPlace at = At("EquipStar", "equipStarLv", star);
        NeedNotNegative(p, at, "upgradeCostEquipExp", s->upgradeCostEquipExp);
        NeedNotNegative(p, at, "upgradeCostCoinRate", s->upgradeCostCoinRate);
        NeedNotNegative(p, at, "upgradeCostDiamondRate", s->upgradeCostDiamondRate);
    }
}

void CheckRequiredRecords(ConfigProblems& p) {
    p.Require(!M::Heros.empty(), WholeTable("Hero"), "", "needs at least one hero (the new player's)");
    p.Require(!M::Monsters.empty(), WholeTable("Monster"), "",
              "needs at least one monster (every layer has nine)");
    p.Require(M::Maps.Contains(1), WholeTable("Map"), "mapId", "map 1 is missing");
    p.Require(M::Items.Contains(1), WholeTable("Item"), "itemId",
              "item 1 (the enhancement stone) is missing");
}

void CheckMonsters(ConfigProblems& p) {
    for (const auto& [id, m] : M::Monsters) {
        const ConfigPlace at = At("Monster", "monsterId", id);
        NeedBetween(p, at, "type", m->type, 1, 3);
        NeedBetween(p, at, "shape", m->shape, 1, 3);
        NeedBetween(p, at, "color", m->color, 1, 3);
        NeedSaneFighter(p, at, "initAttributes", m->initAttributes, true);
        NeedSaneFighter(p, at, "layerGrowthAttributes", m->layerGrowthAttributes, false);
        NeedSaneFighter(p, at, "bossNumGrowthAttributes", m->bossNumGrowthAttributes, false);
    }
}

void CheckBosses(ConfigProblems& p) {
    for (const auto& [id, b] : M::Bosss) {
        const ConfigPlace at = At("Boss", "bossId", id);
        NeedBetween(p, at, "bossType", b->bossType, 1, 3);
        NeedSaneFighter(p, at, "initAttributes", b->initAttributes, true);
        NeedSaneFighter(p, at, "bossNumGrowthAttributes", b->bossNumGrowthAttributes, false);
        if (p.NeedArray(at, "inbornSkills", b->inbornSkills, 0, SIZE_MAX))
            p.NeedIds(at, "inbornSkills", b->inbornSkills, M::Skills, "Skills");
        if (p.NeedArray(at, "acquiredSkills", b->acquiredSkills, 0, SIZE_MAX)) {
            p.NeedIds(at, "acquiredSkills", b->acquiredSkills, M::Skills, "Skills");
            NeedBetween(p, at, "acquiredSkillNum", b->acquiredSkillNum, 0,
                        static_cast<int>(b->acquiredSkills->size()));
        }
        NeedNotNegative(p, at, "initSkillTotalLv", b->initSkillTotalLv);
        NeedNotNegative(p, at, "skillTotalLvGrowth", b->skillTotalLvGrowth);
    }
}

void CheckHeroQualitiesAndLevels(ConfigProblems& p) {
    for (const auto& [q, hq] : M::HeroQualitys) {
        const ConfigPlace at = At("HeroQuality", "heroQualityLv", q);
        p.Require(hq->maxLv >= 1, at, "maxLv", Int(hq->maxLv) + " is below 1");
        NeedLevelCap(p, at, hq->maxLv);
        NeedNotNegative(p, at, "upgradeCostRate", hq->upgradeCostRate);
        for (int lv = 1; hq->maxLv <= kMaxLevelCap && lv < hq->maxLv; ++lv) {
            if (!M::HeroLvs.Contains(lv) && !ConfigProblems::NotLoaded("HeroLv"))
                p.Add(at, "maxLv",
                      "HeroLv has no level " + Int(lv) + " (every level below the cap is priced)");
        }
    }
    for (const auto& [lv, h] : M::HeroLvs) {
        const ConfigPlace at = At("HeroLv", "heroLv", lv);
        NeedNotNegative(p, at, "upgradeCostExp", h->upgradeCostExp);
        NeedNotNegative(p, at, "upgradeCostCoin", h->upgradeCostCoin);
        NeedNotNegative(p, at, "upgradeCostDiamond", h->upgradeCostDiamond);
    }
}

// Heroes whose hand-made skill code needs these skills among the inborn ones.
const std::map<int, std::vector<int>>& RequiredHeroSkills() {
    static const std::map<int, std::vector<int>> required = {{2, {1011, 1012, 1013}}, {4, {1031}}};
    return required;
}

void CheckHeroSkills(ConfigProblems& p, const ConfigPlace& at, int heroId, const std::vector<int>& skills) {
    for (int s : skills) {
        const Configs::Skill* skill = M::Skills.Find(s);
        if (skill == nullptr) {
            p.NeedId(at, "inbornSkills", M::Skills, s, "Skills");
        } else if (skill->heroId != 0 && skill->heroId != heroId) {
            p.Add(at, "inbornSkills", "skill " + Int(s) + " belongs to hero " + Int(skill->heroId));
        }
    }
    auto required = RequiredHeroSkills().find(heroId);
    if (required == RequiredHeroSkills().end()) return;
    for (int s : required->second) {
        p.Require(std::find(skills.begin(), skills.end(), s) != skills.end(), at, "inbornSkills",
                  "must include skill " + Int(s) + " (the hero's own skill code uses it)");
    }
}

void CheckHeroes(ConfigProblems& p) {
    if (!M::Heros.empty()) {
        const auto& first = M::Heros.EntryAt(0);
        p.Require(first.record->unlockCostDiamond <= 0, At("Hero", "heroId", first.key), "unlockCostDiamond",
                  "the first hero is the new player's selection and must be free");
    }
    for (const auto& [id, h] : M::Heros) {
        const ConfigPlace at = At("Hero", "heroId", id);
        p.Require(!h->heroName.empty(), at, "heroName", "empty");
        p.NeedId(at, "quality", M::HeroQualitys, h->quality, "HeroQualitys");
        if (p.NeedArray(at, "inbornSkills", h->inbornSkills, 1, kHeroSkillColumns))
            CheckHeroSkills(p, at, id, *h->inbornSkills);
        NeedSaneFighter(p, at, "initAttributes", h->initAttributes, true);
        NeedSaneFighter(p, at, "growthAttributes", h->growthAttributes, false);
    }
}

void CheckCdkeys(ConfigProblems& p) {
    std::map<std::string, int> seen;
    for (const auto& [id, c] : M::Cdkeys) {
        const ConfigPlace at = At("Cdkey", "giftId", id);
        if (c->cdkey.empty()) {
            p.Add(at, "cdkey", "empty code");
        } else if (auto [it, fresh] = seen.emplace(c->cdkey, id); !fresh) {
            p.Add(at, "cdkey", "code \"" + c->cdkey + "\" is also gift " + Int(it->second));
        }
        for (int v : {c->awardExp, c->awardCoin, c->awardDiamond, c->awardStone})
            NeedNotNegative(p, at, "award", v);
        if (p.NeedArray(at, "awardEquip", c->awardEquip, 0, SIZE_MAX))
            p.NeedIds(at, "awardEquip", c->awardEquip, M::Equips, "Equips");
        if (p.NeedArray(at, "openMap", c->openMap, 0, SIZE_MAX))
            p.NeedIds(at, "openMap", c->openMap, M::Maps, "Maps");
    }
}

void CheckDescs(ConfigProblems& p) {
    for (const auto& [id, d] : M::Descs) {
        p.Require(!d->cn.empty(), {"Desc", "Id " + id}, "cn", "empty Chinese text");
    }
}

// An own heal of condition 103 without a use limit re-triggers itself through its own heal
// when the heal cannot move the HP ratio (at full HP) and it always fires.
bool HealsWithoutEnd(const Configs::Skill& s) {
    const auto& c = *s.condition;
    const auto& e = *s.effect;
    return static_cast<int>(c[0]) == 103 && s.target == 0 && static_cast<int>(e[0]) == 0 && s.once != 1 &&
           s.prob >= 1.0f && c[2] < 1.0f;
}

void CheckSkillCondition(ConfigProblems& p, const ConfigPlace& at, const Configs::Skill& s) {
    if (!p.NeedArray(at, "condition", s.condition, 1, SIZE_MAX)) return;
    const auto& c = *s.condition;
    const int id = static_cast<int>(c[0]);
    if (!IsConditionId(id)) {
        p.Add(at, "condition", "condition id " + Int(id) + " is not 1..5 or 100..106");
        return;
    }
    const std::size_t needed = InRange(id, 101, 103) ? 3 : (id >= 104 ? 2 : 1);
    if (!p.NeedSize(at, "condition", c.size(), needed, SIZE_MAX)) return;
    if (id == 103)
        p.Require(c[1] == 0, at, "condition", "condition 103 tests the owner's HP only (target 0)");
    if (id == 102 || id >= 104)
        p.Require(c[1] == 0 || c[1] == 1, at, "condition",
                  "condition target " + NumberText(c[1]) + " is not 0 or 1");
}

void CheckSkillEffect(ConfigProblems& p, const ConfigPlace& at, const Configs::Skill& s) {
    if (!p.NeedArray(at, "effect", s.effect, 3, SIZE_MAX)) return;
    const int attr = static_cast<int>((*s.effect)[0]);
    p.Require(IsVectorAttribute(attr), at, "effect", "attribute id " + Int(attr) + " is outside 0..13");
}

void CheckSkillStatus(ConfigProblems& p, const ConfigPlace& at, const Configs::Skill& s) {
    if (!s.status || s.status->empty()) return;
    if (!p.NeedSize(at, "status", s.status->size(), 2, 2)) return;
    const int type = static_cast<int>((*s.status)[0]);
    p.Require(InRange(type, kFirstStatus, kLastStatus), at, "status",
              "status type " + Int(type) + " is outside " + Int(kFirstStatus) + ".." + Int(kLastStatus));
    p.Require((*s.status)[1] > 0, at, "status",
              "duration " + NumberText((*s.status)[1]) + " is not positive");
}

void CheckSkills(ConfigProblems& p) {
    for (const auto& [id, s] : M::Skills) {
        const ConfigPlace at = At("Skill", "skillId", id);
        NeedLevelCap(p, at, s->maxLv);
        p.NeedText(at, "desc", s->desc);
        if (s->heroId > 0) p.NeedId(at, "heroId", M::Heros, s->heroId, "Heros");
        if (s->bossId > 0) p.NeedId(at, "bossId", M::Bosss, s->bossId, "Bosss");
        p.Require(s->prob >= 0.0f && s->prob <= 1.0f, at, "prob", NumberText(s->prob) + " is outside 0..1");
        NeedNotNegative(p, at, "interval", s->interval);
        NeedNotNegative(p, at, "time", s->time);
        CheckSkillCondition(p, at, *s);
        CheckSkillEffect(p, at, *s);
        CheckSkillStatus(p, at, *s);
        if (id == 1033 || id == 1034)
            p.Require(s->interval > 0, at, "interval",
                      "the skill repeats every interval; it must be above 0");
        if (s->condition && s->condition->size() >= 3 && s->effect && s->effect->size() >= 3 &&
            HealsWithoutEnd(*s))
            p.Add(at, "once",
                  "a condition-103 heal with prob 1 and no use limit re-triggers itself without end");
    }
}

// Boss type index i (0 small, 1 big, 2 final) and the map field holding its boss pool.
struct BossPool {
    const char* field;
    const Configs::ConfigArray<int> Configs::Map::*ids;
    const Configs::ConfigArray<int> Configs::Map::*equips;
    const char* equipField;
};

void CheckMapBosses(ConfigProblems& p, const ConfigPlace& at, const Configs::Map& m) {
    static const BossPool pools[kBossTypes] = {
        {"smallBossIds", &Configs::Map::smallBossIds, &Configs::Map::smallBossEquipIds, "smallBossEquipIds"},
        {"bigBossIds", &Configs::Map::bigBossIds, &Configs::Map::bigBossEquipIds, "bigBossEquipIds"},
        {"finalBossId", &Configs::Map::finalBossId, &Configs::Map::finalBossEquipIds, "finalBossEquipIds"},
    };
    for (std::size_t i = 0; i < kBossTypes; ++i) {
        const auto& ids = m.*(pools[i].ids);
        const bool appears = m.bossLayers && i < m.bossLayers->size() && (*m.bossLayers)[i] != 0;
        if (appears && (!ids || ids->empty()))
            p.Add(at, pools[i].field, "empty, but bossLayers brings this boss type");
        if (ids) {
            for (int b : *ids) {
                const Configs::Boss* boss = M::Bosss.Find(b);
                if (boss == nullptr) {
                    p.NeedId(at, pools[i].field, M::Bosss, b, "Bosss");
                } else if (boss->bossType != static_cast<int>(i) + 1) {
                    p.Add(at, pools[i].field,
                          "boss " + Int(b) + " has bossType " + Int(boss->bossType) + ", needs " +
                              Int(static_cast<int>(i) + 1));
                }
            }
        }
        p.NeedIds(at, pools[i].equipField, m.*(pools[i].equips), M::Equips, "Equips");
    }
}

void CheckMapArrays(ConfigProblems& p, const ConfigPlace& at, const Configs::Map& m) {
    if (p.NeedArray(at, "bossLayers", m.bossLayers, 1, kBossTypes)) {
        p.Require((*m.bossLayers)[0] != 0, at, "bossLayers", "the first element must not be 0");
        for (int v : *m.bossLayers) p.Require(v >= -1, at, "bossLayers", Int(v) + " is below -1");
    }
    p.NeedRange(at, "combineAwardRate", m.combineAwardRate);
    p.NeedRange(at, "layerAddRandAttr", m.layerAddRandAttr);
    p.NeedArray(at, "killBossAddHpProp", m.killBossAddHpProp, kBossTypes, kBossTypes);
    p.NeedFractions(at, "killBossAddHpProp", m.killBossAddHpProp);
    p.NeedArray(at, "bossExp", m.bossExp, kBossTypes, kBossTypes);
    p.NeedArray(at, "bossCoin", m.bossCoin, kBossTypes, kBossTypes);
    p.NeedArray(at, "bossDiamond", m.bossDiamond, kBossTypes, kBossTypes);
    p.NeedArray(at, "bossStone", m.bossStone, kBossTypes, kBossTypes);
    p.NeedArray(at, "bossEquipProp", m.bossEquipProp, kBossTypes, kBossTypes);
    p.NeedFractions(at, "bossEquipProp", m.bossEquipProp);
    if (p.NeedArray(at, "firstFinishAward", m.firstFinishAward, 4, 4) && (*m.firstFinishAward)[3] > 0)
        p.NeedId(at, "firstFinishAward", M::Equips, (*m.firstFinishAward)[3], "Equips");
    if (p.NeedArray(at, "awardRandSkills", m.awardRandSkills, 1, SIZE_MAX))
        p.NeedIds(at, "awardRandSkills", m.awardRandSkills, M::Skills, "Skills");
}

// Follows preMapId from `start`; true when it comes back to a map already seen.
bool PredecessorsLoop(int start) {
    std::set<int> seen;
    for (int id = start; id > 0;) {
        if (!seen.insert(id).second) return true;
        const Configs::Map* m = M::Maps.Find(id);
        if (m == nullptr) return false;
        id = m->preMapId;
    }
    return false;
}

void CheckMaps(ConfigProblems& p) {
    bool anyOpen = false;
    for (const auto& [id, m] : M::Maps) {
        const ConfigPlace at = At("Map", "mapId", id);
        p.NeedText(at, "desc", m->desc);
        p.Require(m->monsterAttrRate > 0, at, "monsterAttrRate",
                  NumberText(m->monsterAttrRate) + " is not positive");
        p.Require(m->layerAddHpProp >= 0 && m->layerAddHpProp <= 1, at, "layerAddHpProp",
                  NumberText(m->layerAddHpProp) + " is outside 0..1");
        if (m->preMapId > 0) {
            p.NeedId(at, "preMapId", M::Maps, m->preMapId, "Maps");
            if (PredecessorsLoop(id)) p.Add(at, "preMapId", "the chain of predecessors loops");
        }
        anyOpen = anyOpen || (m->preMapId <= 0 && m->unlockCostDiamond <= 0);
        CheckMapArrays(p, at, *m);
        CheckMapBosses(p, at, *m);
    }
    if (!M::Maps.empty()) p.Require(anyOpen, WholeTable("Map"), "", "no map is open for a new player");
}

void CheckTaskChains(ConfigProblems& p) {
    std::map<int, std::map<int, int>> byTypeAndPre;  // type -> preTaskId -> taskId
    for (const auto& [id, t] : M::Tasks) {
        auto [it, fresh] = byTypeAndPre[t->type].emplace(t->preTaskId, id);
        if (!fresh)
            p.Add(At("Task", "taskId", id), "preTaskId",
                  "task " + Int(it->second) + " of the same type also follows " + Int(t->preTaskId));
    }
    for (int type = 1; type <= 6; ++type) {
        p.Require(byTypeAndPre[type].count(0) != 0, WholeTable("Task"), "type",
                  "no chain for type " + Int(type) + " (no task with preTaskId 0)");
    }
}

void CheckTasks(ConfigProblems& p) {
    for (const auto& [id, t] : M::Tasks) {
        const ConfigPlace at = At("Task", "taskId", id);
        p.NeedText(at, "desc", t->desc);
        NeedBetween(p, at, "type", t->type, 1, 6);
        if (t->preTaskId != 0) {
            const Configs::Task* pre = M::Tasks.Find(t->preTaskId);
            if (pre == nullptr) {
                p.Add(at, "preTaskId", "id " + Int(t->preTaskId) + " is not in Tasks");
            } else if (pre->type != t->type) {
                p.Add(at, "preTaskId", "task " + Int(t->preTaskId) + " is of type " + Int(pre->type));
            }
        }
        p.Require(t->param1 > 0, at, "param1", Int(t->param1) + " is not a goal above 0");
        if (t->type == 1) p.NeedId(at, "param2", M::Maps, t->param2, "Maps");
        if (t->awardEquip > 0) p.NeedId(at, "awardEquip", M::Equips, t->awardEquip, "Equips");
    }
    CheckTaskChains(p);
}

void CheckShops(ConfigProblems& p) {
    for (const auto& [id, s] : M::Shops) {
        const ConfigPlace at = At("Shop", "shopItemId", id);
        NeedBetween(p, at, "shopItemId", id, 1, 4);
        p.NeedRange(at, "firstBonusRate", s->firstBonusRate);
        p.NeedRange(at, "otherBonusRate", s->otherBonusRate);
        p.Require(s->bonusProp >= 0 && s->bonusProp <= 1, at, "bonusProp",
                  NumberText(s->bonusProp) + " is outside 0..1");
        p.Require(s->bonusMaxTimes >= 1, at, "bonusMaxTimes", Int(s->bonusMaxTimes) + " is below 1");
        NeedNotNegative(p, at, "dailyTimes", s->dailyTimes);
        if (id == 4 && p.NeedArray(at, "equipIds", s->equipIds, 1, SIZE_MAX))
            p.NeedIds(at, "equipIds", s->equipIds, M::Equips, "Equips");
    }
}

// Each effect is empty or [attribute id, kind, amount]; the level numbers sum ids 1 to 13.
void CheckEquipEffect(ConfigProblems& p, const ConfigPlace& at, const char* field,
                      const Configs::ConfigArray<float>& effect) {
    if (!effect || effect->empty()) return;
    if (!p.NeedSize(at, field, effect->size(), 3, 3)) return;
    const int attr = static_cast<int>((*effect)[0]);
    if (!InRange(attr, 1, 13)) {
        p.Add(at, field, "attribute id " + Int(attr) + " is outside 1..13");
    } else {
        p.NeedId(at, field, M::Attributes, attr, "Attributes");
    }
}

void CheckEquips(ConfigProblems& p) {
    for (const auto& [id, e] : M::Equips) {
        const ConfigPlace at = At("Equip", "equipId", id);
        p.Require(!e->equipName.empty(), at, "equipName", "empty");
        NeedBetween(p, at, "equipType", e->equipType, 1, 6);
        p.NeedId(at, "quality", M::EquipQualitys, e->quality, "EquipQualitys");
        if (e->heroId > 0) p.NeedId(at, "heroId", M::Heros, e->heroId, "Heros");
        CheckEquipEffect(p, at, "effect1", e->effect1);
        CheckEquipEffect(p, at, "effect2", e->effect2);
        CheckEquipEffect(p, at, "effect3", e->effect3);
        CheckEquipEffect(p, at, "effect4", e->effect4);
        p.Require(e->effect1 && !e->effect1->empty(), at, "effect1", "every piece needs its first effect");
    }
    for (const auto& [id, item] : M::Items) {
        NeedNotNegative(p, At("Item", "itemId", id), "param", item->param);
    }
}

// The levels run 1, 2, ... in file order; each costs nothing negative.
void CheckCampsiteLevels(ConfigProblems& p, const ConfigPlace& at,
                         const std::vector<Configs::CampsiteLv>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Configs::CampsiteLv& lv = levels[i];
        const std::string field = "levels[" + std::to_string(i) + "]";
        if (lv.campsiteLv != static_cast<int>(i) + 1) {
            p.Add(at, field,
                  "campsiteLv " + Int(lv.campsiteLv) + " where level " + Int(static_cast<int>(i) + 1) +
                      " belongs (levels run 1, 2, ... without gaps)");
        }
        NeedNotNegative(p, at, field + ".costCoin", lv.costCoin);
        NeedNotNegative(p, at, field + ".costExp", lv.costExp);
    }
}

// A hero's attribute at its highest level, before equipment (level 1 without a quality record).
double TopLevelValue(const Configs::Hero& hero, int attr) {
    const Configs::HeroQuality* quality = M::HeroQualitys.Find(hero.quality);
    const auto& base = hero.initAttributes;
    const auto& growth = hero.growthAttributes;
    const std::size_t k = static_cast<std::size_t>(attr - 1);
    const double start = base && base->size() > k ? (*base)[k] : 0;
    const double perLevel = growth && growth->size() > k ? (*growth)[k] : 0;
    return start + perLevel * (quality ? quality->maxLv - 1 : 0);
}

// The top bonus on a hero at its highest level must stay within the attribute's maximum,
// or the clamp eats what the player paid for.
void CheckCampsiteCeiling(ConfigProblems& p, const ConfigPlace& at, const Configs::Campsite& c) {
    const Configs::Attribute* attribute = M::Attributes.Find(c.attributeId);
    if (!attribute || attribute->max == 0 || c.levels->empty()) return;
    const float bonus = c.levels->back().bonus;
    for (const auto& [heroId, hero] : M::Heros) {
        const double top = TopLevelValue(*hero, c.attributeId);
        const double with = c.isAttrNum != 0 ? top + bonus : top * (1 + bonus);
        if (with <= attribute->max) continue;
        p.Add(at, "levels",
              "bonus " + NumberText(bonus) + " takes hero " + Int(heroId) + "'s attribute " +
                  Int(c.attributeId) + " to " + NumberText(with) + ", past its max " + Int(attribute->max));
        return;
    }
}

void CheckCampsites(ConfigProblems& p) {
    for (const auto& [id, c] : M::Campsites) {
        const ConfigPlace at = At("Campsite", "buildingId", id);
        p.Require(!c->buildingName.empty(), at, "buildingName", "empty");
        NeedBetween(p, at, "isAttrNum", c->isAttrNum, 0, 1);
        if (!InRange(c->attributeId, 1, 13)) {
            p.Add(at, "attributeId",
                  c->attributeId == 0 ? std::string("missing (an attribute id 1..13)")
                                      : Int(c->attributeId) + " is outside 1..13");
            continue;
        }
        p.NeedId(at, "attributeId", M::Attributes, c->attributeId, "Attributes");
        if (!p.NeedArray(at, "levels", c->levels, 1, static_cast<std::size_t>(kMaxLevelCap))) continue;
        CheckCampsiteLevels(p, at, *c->levels);
        CheckCampsiteCeiling(p, at, *c);
    }
}

}  // namespace

std::vector<ConfigProblem> ConfigChecker::Check() {
    ConfigProblems p;
    CheckFilesPresent(p);
    CheckRepeatedMembers(p);
    CheckRequiredRecords(p);
    CheckAttributes(p);
    CheckCombineAwards(p);
    CheckLevelTables(p);
    CheckMonsters(p);
    CheckBosses(p);
    CheckHeroQualitiesAndLevels(p);
    CheckHeroes(p);
    CheckCdkeys(p);
    CheckDescs(p);
    CheckSkills(p);
    CheckMaps(p);
    CheckTasks(p);
    CheckShops(p);
    CheckEquips(p);
    CheckCampsites(p);
    return p.All();
}

std::string ConfigChecker::StartupError(std::size_t maxLines) {
    const std::vector<ConfigProblem> problems = Check();
    if (problems.empty()) return "";
    std::string text = "the game data has " + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " problem" : " problems") +
                       " (layercrawl config-check lists them):";
    for (std::size_t i = 0; i < problems.size() && i < maxLines; ++i) text += "\n  " + problems[i].ToString();
    if (problems.size() > maxLines)
        text += "\n  ... and " + std::to_string(problems.size() - maxLines) + " more";
    return text;
}

}  // namespace lc
