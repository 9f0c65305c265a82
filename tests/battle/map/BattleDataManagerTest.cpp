#include "battle/map/BattleDataManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "MapTestWorld.h"
#include "core/Messenger.h"
#include "core/TimeSpanHelp.h"
#include "engine/platform/Clock.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"
#include "roles/LevelBossData.h"

namespace lc {
namespace {

class RunStateTest : public test::MapTestWorld {
  protected:
    void SetUp() override {
        MapTestWorld::SetUp();
        engine::PrefsStore::Instance().OpenInMemory();
        for (int id : {101, 102, 103}) {
            Configs::Equip e;
            e.equipId = id;
            e.equipType = id - 100;
            e.quality = 1;
            ConfigManager::Equips.Add(id, e);
        }
    }
    void TearDown() override {
        Messenger::ClearAll();
        engine::Clock::Instance().ClearFixed();
        engine::PrefsStore::Instance().Close();
        PlayerData::cacheBattleAwardDatas = {};
        MapTestWorld::TearDown();
    }

    // Loot of a run: equipment stacks in the order first won.
    void WinEquips(std::initializer_list<std::pair<int, int>> stacks) {
        for (auto [id, count] : stacks)
            for (int i = 0; i < count; ++i) run->AddEquip(id);
    }
    int KeptPieces() const {
        int n = 0;
        for (const auto& e : run->last_battleGetEquips.equips) n += e.equipCount;
        return n;
    }
};

TEST_F(RunStateTest, NewRunStartsFromTheTableDefaults) {
    auto fresh = BattleDataManager::CreateNewData();
    EXPECT_EQ(BattleDataManager::Instance, fresh);
    EXPECT_NE(fresh, run);
    EXPECT_EQ(fresh->canPromptAdRevive, 5);
    EXPECT_EQ(BattleDataManager::canPromptAdReviveMax, 5);
    EXPECT_EQ(fresh->assetGetRate, 1.0f);
    EXPECT_TRUE(fresh->isAutoSelectSkill);
    EXPECT_EQ(fresh->coin + fresh->exp + fresh->diamond + fresh->equipCount, 0.0f);
    EXPECT_EQ(fresh->isShowSelectUI, 0);
    EXPECT_FALSE(fresh->isEnd || fresh->isAutoBattle || fresh->isKillLastBoss || fresh->hasInitSpeedUI ||
                 fresh->isCanClickEnterNextLayer);
    EXPECT_EQ(fresh->clearBossCount + fresh->heroReviveCount + fresh->succeedLayer, 0);
    EXPECT_FALSE(fresh->current_MonsterData || fresh->current_HeroData || fresh->mapConfig);
    EXPECT_TRUE(fresh->myCombineAwards().empty());
    EXPECT_FALSE(fresh->cacheBattleAwardDatas().has_value());
    EXPECT_TRUE(fresh->battleGetEquips.equips.empty());
}

TEST_F(RunStateTest, MapConfigCopiesTheBossListsAndFindsTheSkillCap) {
    EXPECT_EQ(run->map_smallBossIds, (std::vector<int>{11, 12}));
    EXPECT_EQ(run->map_bigBossIds, (std::vector<int>{21}));
    EXPECT_EQ(run->map_finalBossId, (std::vector<int>{31}));
    EXPECT_EQ(run->skillMaxLv, 5);
    run->map_bigBossIds.clear();  // working copies: the record keeps its list
    EXPECT_EQ(run->mapConfig->bigBossIds->size(), 1u);
    Configs::Map bare;
    bare.mapId = 1;
    UseMap(bare);
    EXPECT_TRUE(run->map_smallBossIds.empty());
}

TEST_F(RunStateTest, StartNewRunFallsBackToMapOneAndResetsTheLayer) {
    PlayerData::allMapLevel.maps.clear();
    PlayerData::allMapLevel.AddMap(1).mapLevelLayer = 9;
    auto started = BattleDataManager::StartNewRun(77, 3);
    EXPECT_EQ(BattleDataManager::Instance, started);
    EXPECT_EQ(started->mapConfig->mapId, 1);
    EXPECT_EQ(started->currentHeroID, 3);
    ASSERT_TRUE(started->currentMapLayer);
    EXPECT_EQ(started->currentMapLayer, PlayerData::allMapLevel.GetMap(1));
    EXPECT_EQ(started->currentMapLayer->mapLevelLayer, 1);
    EXPECT_EQ(started->skillMaxLv, 5);

    // A map of the table that the player has not unlocked is not unlocked by starting it.
    Configs::Map locked;
    locked.mapId = 2;
    ConfigManager::Maps.Add(2, locked);
    auto onLocked = BattleDataManager::StartNewRun(2, 3);
    EXPECT_EQ(onLocked->mapConfig->mapId, 1);
    EXPECT_EQ(onLocked->currentMapLayer, PlayerData::allMapLevel.GetMap(1));
    EXPECT_EQ(PlayerData::allMapLevel.GetMap(2), nullptr);
    EXPECT_EQ(PlayerData::allMapLevel.maps.size(), 1u);
    PlayerData::allMapLevel.maps.clear();
}

TEST_F(RunStateTest, LootIsAddedAndAnnounced) {
    std::vector<std::string> events;
    Msg::Battle_OnAddExp.AddListener(this, "t", [&](int v) { events.push_back("exp" + std::to_string(v)); });
    Msg::Battle_OnAddCoin.AddListener(this, "t",
                                      [&](int v) { events.push_back("coin" + std::to_string(v)); });
    Msg::Battle_OnAddDiamond.AddListener(this, "t",
                                         [&](int v) { events.push_back("dia" + std::to_string(v)); });
    Msg::Battle_OnAdd_Item.AddListener(this, "t", [&](int id, int n) {
        events.push_back("item" + std::to_string(id) + "x" + std::to_string(n));
    });
    Msg::Battle_OnAdd_Equip.AddListener(this, "t",
                                        [&](int id) { events.push_back("equip" + std::to_string(id)); });
    Msg::Battle_StartAuto.AddListener(this, "t", [&] { events.push_back("auto"); });
    Msg::Battle_StopAuto.AddListener(this, "t", [&] { events.push_back("stop"); });
    run->AddExp(3);
    run->AddExp(4);
    run->AddCoin(20);
    run->AddDiamond(2);
    run->AddItem(1, 2);
    run->AddItem(1, 3);
    run->AddEquip(102);
    run->AddEquip(101);
    run->AddEquip(102);
    run->StartAutoBattleTime();
    EXPECT_TRUE(run->isAutoBattle);
    run->StopAutoBattleTime();
    EXPECT_FALSE(run->isAutoBattle);
    EXPECT_EQ(events, (std::vector<std::string>{"exp3", "exp4", "coin20", "dia2", "item1x2", "item1x3",
                                                "equip102", "equip101", "equip102", "auto", "stop"}));
    EXPECT_EQ(run->exp, 7);
    EXPECT_EQ(run->coin, 20);
    EXPECT_EQ(run->diamond, 2);
    ASSERT_EQ(run->battleGetItems.items.size(), 1u);
    EXPECT_EQ(run->battleGetItems.items[0].itemCount, 5);
    ASSERT_EQ(run->battleGetEquips.equips.size(), 2u);  // stacked by id, in the order first won
    EXPECT_EQ(run->battleGetEquips.equips[0].equipID, 102);
    EXPECT_EQ(run->battleGetEquips.equips[0].equipCount, 2);
    EXPECT_EQ(run->battleGetEquips.equips[0].starLv, 0);
    EXPECT_EQ(run->battleGetEquips.equips[0].equipType, 2);
    EXPECT_EQ(run->equipCount, 3);
}

TEST_F(RunStateTest, CombineAwardLogKeepsTheLayer) {
    mapRecord.mapLevelLayer = 4;
    run->CacheCombineAward(ConfigManager::CombineAwards.Share(2));
    mapRecord.mapLevelLayer = 5;
    run->CacheCombineAward(ConfigManager::CombineAwards.Share(7));
    ASSERT_EQ(run->myCombineAwards().size(), 2u);
    EXPECT_EQ(run->myCombineAwards()[0].levelLayer, 4);
    EXPECT_EQ(run->myCombineAwards()[0].combineAward->combineId, 2);
    EXPECT_EQ(run->myCombineAwards()[1].levelLayer, 5);
}

TEST_F(RunStateTest, SettledTotalsTruncate) {
    struct Case {
        float total;
        float rate;
        int kept;
    };
    const Case cases[] = {{3, 0.6f, 1},   {10, 0.3f, 3}, {10, 0.6f, 6},
                          {57, 1.0f, 57}, {1, 0.6f, 0},  {0, 0.3f, 0}};
    for (const Case& c : cases) {
        run->coin = run->exp = run->diamond = c.total;
        run->assetGetRate = c.rate;
        EXPECT_EQ(run->GetLast_coin(), c.kept) << c.total << " at " << c.rate;
        EXPECT_EQ(run->GetLast_exp(), c.kept);
        EXPECT_EQ(run->GetLast_diamond(), c.kept);
    }
}

TEST_F(RunStateTest, SettlementRateRule) {
    auto boss = LevelBossData::CreateNewBossData(ConfigManager::Bosss.Share(11), 5, 5, *run->mapConfig);
    auto monster = LevelEnemyData::CreateNewMonsterData(1, 5, *run->mapConfig);
    auto hero = std::make_shared<HeroBattleData>(nullptr);
    struct Case {
        std::shared_ptr<LevelEnemyData> opponent;
        bool opponentDead;
        int clearBossCount;
        bool heroDead;
        float rate;
    };
    const Case cases[] = {
        {boss, true, 1, false, 1.0f},    {boss, true, 1, true, 1.0f},  // a killed boss keeps everything
        {boss, false, 3, false, 0.6f},                                 // boss still alive: never 1
        {boss, false, 3, true, 0.3f},    {boss, true, 0, false, 0.6f},     {monster, true, 2, false, 0.6f},
        {monster, false, 2, true, 0.3f}, {nullptr, false, 0, false, 0.6f},
    };
    for (const Case& c : cases) {
        if (c.opponent) c.opponent->isDie = c.opponentDead;
        hero->isDie = c.heroDead;
        run->current_MonsterData = c.opponent;
        run->current_HeroData = hero;
        run->clearBossCount = c.clearBossCount;
        EXPECT_EQ(run->PeekAssetGetRate(), c.rate)
            << (c.opponent == boss) << c.opponentDead << c.clearBossCount << c.heroDead;
    }
}

TEST_F(RunStateTest, EndingTheRunFixesRateAndDeepestLayer) {
    auto hero = std::make_shared<HeroBattleData>(nullptr);
    hero->isDie = true;
    run->current_HeroData = hero;
    mapRecord.mapLevelLayer = 6;
    mapRecord.succeedMaxLayer = 3;
    run->DecideAssetGetRate();
    EXPECT_TRUE(run->isEnd);
    EXPECT_EQ(run->assetGetRate, 0.3f);
    EXPECT_EQ(mapRecord.succeedMaxLayer, 5);
    mapRecord.succeedMaxLayer = 3;
    run->isKillLastBoss = true;
    run->DecideAssetGetRate();
    EXPECT_EQ(mapRecord.succeedMaxLayer, 6);
    mapRecord.succeedMaxLayer = 8;  // deeper already: kept
    run->DecideAssetGetRate();
    EXPECT_EQ(mapRecord.succeedMaxLayer, 8);
    mapRecord.mapLevelLayer = 1;
    mapRecord.succeedMaxLayer = 0;
    run->DecideAssetGetRate();
    EXPECT_EQ(mapRecord.succeedMaxLayer, 0);
}

TEST_F(RunStateTest, AdvanceLayerCounters) {
    mapRecord.mapLevelLayer = 4;
    mapRecord.succeedMaxLayer = 2;
    run->AdvanceLayer();
    EXPECT_EQ(mapRecord.succeedMaxLayer, 4);
    EXPECT_EQ(run->succeedLayer, 4);
    EXPECT_EQ(mapRecord.mapLevelLayer, 5);
}

TEST_F(RunStateTest, ItemsKeepTheirTruncatedShare) {
    run->AddItem(1, 1);
    run->AddItem(2, 5);
    run->AddItem(3, 10);
    run->assetGetRate = 0.6f;
    run->UpdateLastEquipAndItems();
    ASSERT_EQ(run->last_battleGetItems.items.size(), 2u);  // the single stone is dropped
    EXPECT_EQ(run->last_battleGetItems.items[0].itemID, 2);
    EXPECT_EQ(run->last_battleGetItems.items[0].itemCount, 3);
    EXPECT_EQ(run->last_battleGetItems.items[1].itemCount, 6);
    run->UpdateLastEquipAndItems();  // rebuilt, not added to
    EXPECT_EQ(run->last_battleGetItems.items[0].itemCount, 3);
}

TEST_F(RunStateTest, EveryPieceSurvivesAtFullRate) {
    WinEquips({{101, 5}, {102, 1}, {103, 2}});
    run->assetGetRate = 1.0f;
    for (int seed = 0; seed < 20; ++seed) {
        engine::RandomService::Instance().Seed(seed);
        run->UpdateLastEquipAndItems();
        ASSERT_EQ(run->last_battleGetEquips.equips.size(), 3u);
        EXPECT_EQ(run->last_battleGetEquips.equips[0].equipCount, 5);
        EXPECT_EQ(KeptPieces(), 8);
    }
}

TEST_F(RunStateTest, PartialBudgetKeepsTheEarliestAndDrawsForTheRest) {
    WinEquips({{101, 1}, {102, 1}});
    run->assetGetRate = 0.6f;  // budget 1.2: the first survives, the second with chance 0.2
    int secondKept = 0;
    const int trials = 5000;
    for (int t = 0; t < trials; ++t) {
        run->UpdateLastEquipAndItems();
        ASSERT_GE(run->last_battleGetEquips.equips.size(), 1u);
        EXPECT_EQ(run->last_battleGetEquips.equips[0].equipID, 101);
        secondKept += run->last_battleGetEquips.equips.size() == 2 ? 1 : 0;
    }
    EXPECT_NEAR(secondKept / static_cast<double>(trials), 0.2, 0.02);
}

TEST_F(RunStateTest, ConversionSurvivalRateAndSeedReproduction) {
    WinEquips({{101, 6}, {102, 3}, {103, 1}});
    run->assetGetRate = 0.3f;  // budget 3: three pieces, then one more with chance about 0
    long kept = 0;
    const int trials = 2000;
    for (int t = 0; t < trials; ++t) {
        run->UpdateLastEquipAndItems();
        kept += KeptPieces();
        EXPECT_EQ(run->last_battleGetEquips.equips[0].equipID, 101);
    }
    EXPECT_NEAR(kept / static_cast<double>(trials), 3.0, 0.05);
    run->assetGetRate = 0.45f;  // budget 4.5
    auto convert = [&](std::uint64_t seed) {
        engine::RandomService::Instance().Seed(seed);
        run->UpdateLastEquipAndItems();
        std::vector<std::pair<int, int>> out;
        for (const auto& e : run->last_battleGetEquips.equips) out.emplace_back(e.equipID, e.equipCount);
        return out;
    };
    for (std::uint64_t seed : {3u, 4u, 5u}) EXPECT_EQ(convert(seed), convert(seed));
    // Golden by seed: four sure pieces, then draws at budget 0.5 over the rest in order.
    using Stacks = std::vector<std::pair<int, int>>;
    EXPECT_EQ(convert(1), (Stacks{{101, 5}}));
    EXPECT_EQ(convert(2), (Stacks{{101, 4}}));
    EXPECT_EQ(convert(7), (Stacks{{101, 4}, {102, 1}}));
}

TEST_F(RunStateTest, PackingRoundTrip) {
    const std::vector<std::pair<int, int>> stacks{{3, 2}, {12, 99999}, {7, 1}, {21000, 5}};
    const std::vector<int> packed = BattleDataManager::PackStacks(stacks);
    EXPECT_EQ(packed, (std::vector<int>{300002, 1299999, 700001, 2100000005}));
    EXPECT_EQ(BattleDataManager::UnpackStacks(packed), stacks);
    // A count above 99999 spreads over entries instead of spilling into the id.
    const std::vector<int> big = BattleDataManager::PackStacks({{4, 150000}});
    EXPECT_EQ(big, (std::vector<int>{499999, 450001}));
    test::LogCapture log;
    EXPECT_TRUE(BattleDataManager::PackStacks({{30000, 1}}).empty());  // would overflow 32 bits
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(RunStateTest, AwardBundleIsWrittenIntoTheProfileAndCleared) {
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1798027200));
    engine::Clock::Instance().SetFixed(now);
    run->AddExp(40);
    run->AddCoin(13);
    run->AddDiamond(2);
    WinEquips({{102, 2}, {101, 1}});
    run->AddItem(1, 4);
    run->SaveBattleAward();
    const BattleAwardDatas& saved = PlayerData::cacheBattleAwardDatas;
    EXPECT_TRUE(saved.isCanGet);
    EXPECT_EQ(saved.exp, 40);
    EXPECT_EQ(saved.coin, 13);
    EXPECT_EQ(saved.diamond, 2);
    EXPECT_EQ(saved.equipIds, (std::vector<int>{10200002, 10100001}));
    EXPECT_EQ(saved.itemIds, (std::vector<int>{100004}));
    EXPECT_EQ(saved.lastTime, TimeSpanHelp::GetTimeStampMilliseconds(now));
    ASSERT_TRUE(run->cacheBattleAwardDatas().has_value());
    EXPECT_EQ(*run->cacheBattleAwardDatas(), saved);
    EXPECT_TRUE(engine::PrefsStore::Instance().HasKey("save_cacheBattleAwardDatas") ||
                engine::PrefsStore::Instance().HasKey("player_save"));
    // Raw totals, not a settled share; a later layer rewrites the same bundle.
    run->assetGetRate = 0.3f;
    run->AddCoin(7);
    run->SaveBattleAward();
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas.coin, 20);
    run->ClearCacheBattleAward();
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas, BattleAwardDatas{});
    EXPECT_FALSE(PlayerData::cacheBattleAwardDatas.isCanGet);
    EXPECT_EQ(*run->cacheBattleAwardDatas(), BattleAwardDatas{});
}

TEST_F(RunStateTest, ANewRunStartsEmptyAndOverwritesTheOldBundle) {
    run->AddCoin(30);
    WinEquips({{101, 2}});
    run->SaveBattleAward();
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas.coin, 30);
    auto next = BattleDataManager::CreateNewData();
    EXPECT_EQ(next->coin, 0);
    EXPECT_EQ(next->equipCount, 0);
    EXPECT_TRUE(next->battleGetEquips.equips.empty());
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas.coin, 30);  // kept until the new run's first layer
    next->SaveBattleAward();
    EXPECT_TRUE(PlayerData::cacheBattleAwardDatas.isCanGet);
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas.coin, 0);
    EXPECT_TRUE(PlayerData::cacheBattleAwardDatas.equipIds.empty());
}

}  // namespace
}  // namespace lc
