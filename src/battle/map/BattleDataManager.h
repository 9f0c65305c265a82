#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/map/BattleMyCombineAward.h"
#include "config/ConfigsMap.h"
#include "config/ConfigsRole.h"
#include "profile/BattleAwardDatas.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "profile/PlayerData_MapLevel.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelEnemyData.h"

namespace lc {

// All state of one run that outlives a layer or a fight. `Instance` holds the current run.
class BattleDataManager {
  public:
    using BattleAwardDatas = lc::BattleAwardDatas;

    static inline std::shared_ptr<BattleDataManager> Instance;

    PlayerData_MapLevel* currentMapLayer = nullptr;  // the player's record of the run's map
    int currentHeroID = 0;
    bool hasInitSpeedUI = false;
    std::shared_ptr<const Configs::Map> mapConfig;
    std::vector<int> map_smallBossIds;
    std::vector<int> map_bigBossIds;
    std::vector<int> map_finalBossId;
    int skillMaxLv = 0;
    float coin = 0.0f;
    float exp = 0.0f;
    float diamond = 0.0f;
    float assetGetRate = 1.0f;
    bool isCanClickEnterNextLayer = false;
    std::uint8_t isShowSelectUI = 0;  // choice screens open
    bool isEnd = false;
    std::shared_ptr<const Configs::Hero> currentHeroConfig;
    std::shared_ptr<LevelEnemyData> current_MonsterData;
    std::shared_ptr<HeroBattleData> current_HeroData;
    int clearBossCount = 0;
    bool isKillLastBoss = false;
    static constexpr int canPromptAdReviveMax = 5;
    int canPromptAdRevive = canPromptAdReviveMax;
    int heroReviveCount = 0;
    bool isAutoSelectSkill = true;
    int succeedLayer = 0;
    float equipCount = 0.0f;
    bool isAutoBattle = false;
    PlayerData_Items battleGetItems;
    PlayerData_Equips battleGetEquips;
    PlayerData_Items last_battleGetItems;
    PlayerData_Equips last_battleGetEquips;

    const std::vector<BattleMyCombineAward>& myCombineAwards() const { return myCombineAwards_; }
    const std::optional<BattleAwardDatas>& cacheBattleAwardDatas() const { return cacheBattleAwardDatas_; }

    // Life.
    static std::shared_ptr<BattleDataManager> CreateNewData();
    // The lobby's start: map 1 when the id is unknown, layer back to 1, a new run on it.
    static std::shared_ptr<BattleDataManager> StartNewRun(int selectedMapId, int heroId);
    void Set_mapConfig(std::shared_ptr<const Configs::Map> map);

    // Loot; each announces itself on the bus.
    void AddExp(int monsterExp);
    void AddCoin(int layerCoin);
    void AddDiamond(int value);
    void AddItem(int itemId, int itemCount);
    void AddEquip(int equipID);
    void CacheCombineAward(std::shared_ptr<const Configs::CombineAward> combineAward);

    void StartAutoBattleTime();
    void StopAutoBattleTime();

    // Layer counters when the next layer is entered.
    void AdvanceLayer();
    // The settlement rate the run would end with now: 1 after a killed boss, 0.6 alive, 0.3 dead.
    float PeekAssetGetRate() const;
    // Ends the run: fixes the rate, sets isEnd and the deepest layer reached.
    void DecideAssetGetRate();

    int GetLast_coin() const { return Settled(coin); }
    int GetLast_exp() const { return Settled(exp); }
    int GetLast_diamond() const { return Settled(diamond); }
    void UpdateLastEquipAndItems();

    // The award bundle written into the profile at every layer start.
    void SaveBattleAward();
    void ClearCacheBattleAward();
    // Stacks as id x 100000 + count; a stack above 99999 pieces spreads over several entries.
    static std::vector<int> PackStacks(const std::vector<std::pair<int, int>>& stacks);
    static std::vector<std::pair<int, int>> UnpackStacks(const std::vector<int>& packed);
    static constexpr int kPackFactor = lc::BattleAwardDatas::kPackFactor;

    // Boss and award rolls used by layer generation.
    std::shared_ptr<const Configs::Boss> GetRandomBoss(int levelNum, int& bossBaseLayer, int& bossTypeIndex);
    int GetRandomBossID(int bossType);
    static int RandomListItemAndRemove(std::vector<int>* list, bool isRemove);
    float GetRandomCombineAwardValue() const;

  private:
    int Settled(float total) const;
    BattleAwardDatas BuildAwardBundle() const;

    std::vector<BattleMyCombineAward> myCombineAwards_;
    std::optional<BattleAwardDatas> cacheBattleAwardDatas_;
};

}  // namespace lc
