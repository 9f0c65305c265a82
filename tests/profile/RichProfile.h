#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "profile/PlayerData.h"

namespace lc::test {

// A profile that uses every kind of saved value; `n` varies every field so states differ.
inline void FillRichProfile(int n) {
    PlayerData::Lv = 30 + n;
    PlayerData::FloatValue = 2233.4f + static_cast<float>(n);
    PlayerData::StringValue = "状态 \"" + std::to_string(n) + "\"";
    PlayerData::DoubleValue = 443.2 + n;
    PlayerData::BoolValue = n % 2 == 1;
    PlayerData::TestList = {{1, "a"}, {n, "b,c"}};
    PlayerData::TestDict = {};
    PlayerData::TestDict[n + 100] = {2, "x"};
    PlayerData::TestDict[-1] = {3, "y"};
    PlayerData::TestStringDict = {};
    PlayerData::TestStringDict["k\"ey"] = {4, "中"};
    PlayerData::TestEnumDict = {};
    PlayerData::TestEnumDict[RuntimeMode::Release] = {5, "r"};
    PlayerData::TestEnumDict[RuntimeMode::Debug] = {n, "d"};
    PlayerData::coin = PlayerData_Currency(1000 + n);
    PlayerData::exp = PlayerData_Currency(5000000000LL + n);
    PlayerData::diamond = PlayerData_Currency(3 * n + 1);

    PlayerData::allHero = {};
    PlayerData::allHero.AddHero(1);
    PlayerData::allHero.AddHero(3);
    PlayerData::allHero.heros[0].heroLv = n % 50 + 1;
    PlayerData::allHero.heros[0].heroEquips->push_back(PlayerData_Equip(101, 1, 1, 0, 1));
    PlayerData::allHero.heros[1].heroEquips->push_back(PlayerData_Equip(102, 4, 2, 15, 1));
    PlayerData::allHero.heros[1].heroEquips->push_back(PlayerData_Equip(101, 1, 0, n, 1));

    PlayerData::allMapLevel = {};
    PlayerData_MapLevel& m1 = PlayerData::allMapLevel.AddMap(1);
    m1.mapLevelLayer = 5;
    m1.isGetFirstFinishAward = true;
    m1.succeedLevelCount = 2;
    m1.succeedMaxLayer = 9 + n;
    PlayerData::allMapLevel.AddMap(4);
    PlayerData::allMapLevel.lastGetFindErrorAwardTime = 1798027200123LL + n;

    PlayerData::allEquips = {};
    PlayerData::allEquips.AddEquip(101, 0, 0);
    PlayerData::allEquips.AddEquip(101, 0, 0);
    PlayerData::allEquips.AddEquip(101, 1, 0);
    PlayerData::allEquips.AddEquip(102, 2, 30 + n);
    PlayerData::allEquips.UseCDKey("VIP888");
    PlayerData::allEquips.UseCDKey("code" + std::to_string(n));
    PlayerData::allEquips.Achievement_CacheCompleteTask(1, 1);
    PlayerData::allEquips.Achievement_CacheCompleteTask(1, 2);
    PlayerData::allEquips.Achievement_CacheCompleteTask(3, 10 + n);

    PlayerData::allItems = {};
    PlayerData::allItems.AddItem(1, 5 + n);

    PlayerData::shops = {};
    PlayerData::shops.shops = {PlayerData_Shop{1, 2, 0}, PlayerData_Shop{2, 0, n}};
    PlayerData::shops.lastGetTime = 1798000000000LL + n;
    PlayerData::battleAD = {};
    PlayerData::battleAD.lastResetTime = 1798000000000LL - n;
    PlayerData::battleAD.battleAuto_AdCount = 1;
    PlayerData::battleAD.battleSpeed_AdCounts = {1, 0, n, 0};

    PlayerData::currentSelectedHeroID = 3;
    PlayerData::lookAdCount = n;
    PlayerData::currentSelectedMapID = 4;
    PlayerData::isMonsterAttributeSwitch = true;
    PlayerData::cacheBattleAwardDatas = {};
    PlayerData::cacheBattleAwardDatas.lastTime = 1798027200999LL + n;
    PlayerData::cacheBattleAwardDatas.exp = 12.5 + n;
    PlayerData::cacheBattleAwardDatas.coin = 0.1;
    PlayerData::cacheBattleAwardDatas.diamond = 3;
    PlayerData::cacheBattleAwardDatas.equipIds = {10100002, 10200001};
    PlayerData::cacheBattleAwardDatas.itemIds = {100005 + n};
    PlayerData::cacheBattleAwardDatas.isCanGet = true;
}

// The value text of every saved field: two profiles with equal texts are equal as saved.
inline std::vector<std::string> ProfileTexts() {
    std::vector<std::string> texts;
    for (const SaveField& f : PlayerData::SaveFields()) texts.push_back(f.toText());
    return texts;
}

inline std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(LC_SOURCE_DIR) + "/tests/profile/golden/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// key TAB value lines.
inline std::vector<std::pair<std::string, std::string>> ReadGoldenTable(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::istringstream in(ReadGolden(name));
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab != std::string::npos) rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return rows;
}

inline std::string TrimNewline(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace lc::test
