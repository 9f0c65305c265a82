#pragma once

#include <gtest/gtest.h>

#include "../../roles/RoleTestSupport.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/BattleMapLayerData.h"
#include "config/ConfigManager.h"

namespace lc::test {

// A small game data set for the layer model: six monsters over colours, shapes and kinds, four
// bosses (two small, one big, one final), combine awards 1..9, and map 1 with bosses every 5,
// 10 and 30 layers.
class MapTestWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ConfigManager::ClearAll();
        FillAttributes();
        SetMode(RuntimeMode::Release);
        // id, type, shape, colour
        const int monsters[][4] = {{1, 1, 1, 1}, {2, 1, 2, 2}, {3, 2, 2, 2},
                                   {4, 3, 3, 3}, {5, 2, 1, 3}, {6, 3, 3, 1}};
        for (const auto& m : monsters) {
            std::vector<double> growth(13, 0.0);
            growth[0] = 10;
            growth[1] = 1;
            ConfigManager::Monsters.Add(
                m[0], MakeMonster(m[0], m[1], m[2], m[3], Attrs(100 + m[0], 10 + m[0], 60), growth,
                                  std::vector<double>(13, 0.0)));
        }
        ConfigManager::Bosss.Add(11, MakeBoss(11, 1, Attrs(1000, 50, 30)));
        ConfigManager::Bosss.Add(12, MakeBoss(12, 1, Attrs(1100, 55, 30)));
        ConfigManager::Bosss.Add(21, MakeBoss(21, 2, Attrs(3000, 80, 30)));
        ConfigManager::Bosss.Add(31, MakeBoss(31, 3, Attrs(9000, 120, 30)));
        for (int id = 1; id <= 9; ++id) {
            Configs::CombineAward a;
            a.combineId = id;
            a.addAttrType = id <= 3 ? 100 + (id - 1) : id;  // 100..102 resources, else attributes
            a.addAttrBaseValue = id <= 3 ? 50.0f : 0.05f * id;
            a.isAttrNum = id % 2;
            ConfigManager::CombineAwards.Add(id, a);
        }
        for (int lv = 1; lv <= 5; ++lv) {
            Configs::SkillLv s;
            s.skillLv = lv;
            s.skillEffectRate = 1.0f + 0.5f * (lv - 1);
            s.statusTimeRate = 1.0f;
            ConfigManager::SkillLvs.Add(lv, s);
        }
        Configs::Map map = MakeMap(1, 1.0f, {5, 10, 30});
        map.combineAwardRate = std::vector<float>{0.8f, 1.2f};
        map.smallBossIds = std::vector<int>{11, 12};
        map.bigBossIds = std::vector<int>{21};
        map.finalBossId = std::vector<int>{31};
        map.monsterExp = 3;
        ConfigManager::Maps.Add(1, map);
        engine::RandomService::Instance().Seed(12345);
        run = BattleDataManager::CreateNewData();
        run->currentMapLayer = &mapRecord;
        run->Set_mapConfig(ConfigManager::Maps.Share(1));
    }

    void TearDown() override {
        BattleDataManager::Instance.reset();
        ConfigManager::ClearAll();
        GameSettings::ResetInstance();
    }

    // Replaces map 1's record (the run keeps the old one until Set_mapConfig).
    void UseMap(const Configs::Map& map) {
        ConfigManager::Maps.Clear();
        ConfigManager::Maps.Add(map.mapId, map);
        run->Set_mapConfig(ConfigManager::Maps.Share(map.mapId));
    }

    std::shared_ptr<BattleDataManager> run;
    PlayerData_MapLevel mapRecord{};
};

}  // namespace lc::test
