#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"

namespace lc::test {

// Captures every log line while alive.
class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetSink(
            [this](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~LogCapture() { engine::Log::SetSink({}); }
    bool Has(engine::LogLevel level, const std::string& text) const {
        for (const auto& [l, t] : lines)
            if (l == level && t == text) return true;
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// 13 numbers: HP, atk, atkSpeed, def, crit, dodge, reduceDamage, addDamage, suckBlood, reflect,
// hitStun, hitStunTime, revive.
inline std::vector<double> Attrs(double hp, double atk, double atkSpeed = 60, double def = 0, double crit = 0,
                                 double dodge = 0) {
    return {hp, atk, atkSpeed, def, crit, dodge, 0, 0, 0, 0, 0, 0, 0};
}

// Attribute table with ids 0..13 and 100..102; `limits` gives (min, max) per id, else none
// (attack speed keeps a min of 1 so intervals stay finite).
inline void FillAttributes(const std::map<int, std::pair<int, int>>& limits = {}) {
    ConfigManager::Attributes.Clear();
    const char* names[] = {"生命", "生命上限", "攻击", "攻速", "防御", "暴击",     "闪避",
                           "减伤", "增伤",     "吸血", "反伤", "击晕", "击晕时间", "复活"};
    auto add = [&](int id, const char* name) {
        Configs::Attribute a;
        a.attributeId = id;
        a.attributeName = name;
        a.min = id == 3 ? 1 : 0;
        if (auto it = limits.find(id); it != limits.end()) std::tie(a.min, a.max) = it->second;
        ConfigManager::Attributes.Add(id, a);
    };
    for (int id = 0; id < 14; ++id) add(id, names[id]);
    add(100, "经验");
    add(101, "金币");
    add(102, "钻石");
}

inline void SetMode(RuntimeMode mode) {
    GameSettings s;
    s.Mode = mode;
    GameSettings::Replace(s);
}

inline Configs::Monster MakeMonster(int id, int type, int shape, int color, std::vector<double> init,
                                    std::vector<double> layerGrowth = std::vector<double>(13, 0.0),
                                    std::vector<double> bossGrowth = std::vector<double>(13, 0.0)) {
    Configs::Monster m;
    m.monsterId = id;
    m.type = type;
    m.shape = shape;
    m.color = color;
    m.initAttributes = std::move(init);
    m.layerGrowthAttributes = std::move(layerGrowth);
    m.bossNumGrowthAttributes = std::move(bossGrowth);
    return m;
}

inline Configs::Boss MakeBoss(int id, int bossType, std::vector<double> init,
                              std::vector<double> growth = std::vector<double>(13, 0.0)) {
    Configs::Boss b;
    b.bossId = id;
    b.bossType = bossType;
    b.initAttributes = std::move(init);
    b.bossNumGrowthAttributes = std::move(growth);
    return b;
}

inline Configs::Map MakeMap(int id, float monsterAttrRate, std::vector<int> bossLayers) {
    Configs::Map m;
    m.mapId = id;
    m.monsterAttrRate = monsterAttrRate;
    m.bossLayers = std::move(bossLayers);
    m.combineAwardRate = std::vector<float>{1.0f, 1.0f};
    return m;
}

}  // namespace lc::test
