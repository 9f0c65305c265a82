#include "config/ConfigChecker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ConfigTestSupport.h"
#include "config/ConfigManager.h"

namespace lc {
namespace {

using test::LogCapture;

std::vector<std::string> Lines(const std::vector<ConfigProblem>& problems) {
    std::vector<std::string> lines;
    for (const ConfigProblem& p : problems) lines.push_back(p.ToString());
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

class ConfigCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override { ConfigManager::ClearAll(); }
    void TearDown() override { ConfigManager::ClearAll(); }
    LogCapture quiet_;
};

TEST_F(ConfigCheckerTest, ShippedDataHoldsEveryInvariant) {
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(test::PlainOptions(test::ShippedConfigFolder()));
    ASSERT_TRUE(r.ok) << r.error;
    const std::vector<std::string> problems = Lines(ConfigChecker::Check());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Each line names one fault planted in tests/data/config_faults; nothing else may be reported.
TEST_F(ConfigCheckerTest, AnEmptyMonsterTableIsAnError) {
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(test::PlainOptions(test::ShippedConfigFolder()));
    ASSERT_TRUE(r.ok) << r.error;
    ConfigManager::Monsters.Clear();
    const std::vector<std::string> problems = Lines(ConfigChecker::Check());
    EXPECT_EQ(problems,
              std::vector<std::string>{"monster.json: needs at least one monster (every layer has nine)"})
        << Joined(problems);
}

TEST_F(ConfigCheckerTest, FindsEverySeededFaultAndNothingElse) {
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(
        test::PlainOptions(std::filesystem::path(LC_TEST_DATA_DIR) / "config_faults"));
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<std::string> found = Lines(ConfigChecker::Check());
    std::vector<std::string> expected = {
        R"(composeSkill.json: not loaded: no file, or its file did not load)",
        R"(attribute.json: attributeId 3: min: atkSpeed needs a minimum above 0 (attacks per minute))",
        R"(attribute.json: attributeId 5: max: minimum 10 above maximum 5)",
        R"(attribute.json: attributeId: key 7 is missing (every attribute id 1 to 13 is clamped))",
        R"(boss.json: bossId 2: acquiredSkillNum: 3 is outside 0..1)",
        R"(cdkey.json: giftId 2: cdkey: code "HELLO" is also gift 1)",
        R"(cdkey.json: giftId 2: openMap: id 7 is not in Maps)",
        R"(campsite.json: buildingId 1: attributeId: missing (an attribute id 1..13))",
        R"(campsite.json: buildingId 2: levels[1].costCoin: -20 is negative)",
        R"(campsite.json: buildingId 3: levels[2]: campsiteLv 4 where level 3 belongs (levels run 1, 2, ... without gaps))",
        R"(campsite.json: buildingId 4: levels: bonus 250 takes hero 1's attribute 3 to 310, past its max 300)",
        R"(combineAward.json: combineId 3: addAttrType: id 101 is not in Attributes (its name labels the award))",
        R"(combineAward.json: combineId 4: addAttrType: 55 is neither an attribute id nor 100..102)",
        R"(combineAward.json: combineId 4: isAttrNum: 2 is outside 0..1)",
        R"(combineAward.json: combineId: key 9 is missing (every colour, shape and kind 1 to 3))",
        R"(equip.json: equipId 2: effect1: needs exactly 3 elements, has 2)",
        R"(equip.json: equipId 2: effect2: attribute id 0 is outside 1..13)",
        R"(equip.json: equipId 2: equipType: 9 is outside 1..6)",
        R"(equip.json: equipId 2: heroId: id 77 is not in Heros)",
        R"(equipStar.json: equipStarLv: key 2 is missing (every star from 0 to the largest maxStar))",
        R"(hero.json: heroId 1: inbornSkills: id 999 is not in Skills)",
        R"(hero.json: heroId 1: initAttributes: needs exactly 13 elements, has 12)",
        R"(hero.json: heroId 1: quality: id 9 is not in HeroQualitys)",
        R"(hero.json: heroId 1: unlockCostDiamond: the first hero is the new player's selection and must be free)",
        R"(hero.json: heroId 2: growthAttributes: missing (no array))",
        R"(hero.json: heroId 2: inbornSkills: must include skill 1012 (the hero's own skill code uses it))",
        R"(hero.json: heroId 2: inbornSkills: must include skill 1013 (the hero's own skill code uses it))",
        R"(heroQuality.json: heroQualityLv 1: maxLv: HeroLv has no level 2 (every level below the cap is priced))",
        R"(heroSkillLv.json: skillLv: key 3 is missing (keys run 1 to the table size without gaps))",
        R"(item.json: itemId: item 1 (the enhancement stone) is missing)",
        R"(map.json: mapId 1: bossExp: needs exactly 3 elements, has 2)",
        R"(map.json: mapId 1: bossLayers: the first element must not be 0)",
        R"(map.json: mapId 1: combineAwardRate: needs exactly 2 elements, has 1)",
        R"(map.json: mapId 1: desc: text id "map_nope" is not in Descs)",
        R"(map.json: mapId 1: finalBossId: empty, but bossLayers brings this boss type)",
        R"(map.json: mapId 1: smallBossIds: boss 2 has bossType 2, needs 1)",
        R"(map.json: mapId 2: preMapId: the chain of predecessors loops)",
        R"(map.json: mapId 3: preMapId: the chain of predecessors loops)",
        R"(monster.json: monsterId 1: color: 4 is outside 1..3)",
        R"(monster.json: monsterId 2: Color: written twice in one record)",
        R"(monster.json: monsterId 2: initAttributes: HP -5 is negative)",
        R"(monster.json: monsterId 2: initAttributes: attack speed -1 is negative)",
        R"(monster.json: monsterId 2: initAttributes: attack 2e+09 is above 1e9)",
        R"(monster.json: monsterId 2: layerGrowthAttributes: HP 4e+09 is above 1e9)",
        R"(skill.json: skillId 5: maxLv: 5000 is above 1000)",
        R"(shop.json: shopItemId 1: firstBonusRate: range starts above its end)",
        R"(shop.json: shopItemId 4: equipIds: id 555 is not in Equips)",
        R"(skill.json: skillId 1011: desc: text id "skill_missing" is not in Descs)",
        R"(skill.json: skillId 1011: effect: needs at least 3 elements, has 2)",
        R"(skill.json: skillId 1011: prob: 1.5 is outside 0..1)",
        R"(skill.json: skillId 1011: status: status type 1009 is outside 1001..1005)",
        R"(skill.json: skillId 4: once: a condition-103 heal with prob 1 and no use limit re-triggers itself without end)",
        R"(skill.json: skillId 5: condition: condition id 7 is not 1..5 or 100..106)",
        R"(skill.json: skillId 5: heroId: id 7 is not in Heros)",
        R"(task.json: taskId 2: param2: id 8 is not in Maps)",
        R"(task.json: taskId 2: preTaskId: id 99 is not in Tasks)",
        R"(task.json: taskId 7: preTaskId: task 3 is of type 2)",
        R"(task.json: type: no chain for type 6 (no task with preTaskId 0))",
    };
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << Joined(found);
}

}  // namespace
}  // namespace lc
