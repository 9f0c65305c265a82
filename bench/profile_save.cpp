// Save(true) and Load() of a large profile: 5 heroes with worn equipment, 200 equipment stacks,
// 50 gift codes and every achievement claimed, in a real prefs.sqlite (flush with fsync).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"

namespace {

using namespace lc;

void FillLargeProfile() {
    PlayerData::coin = PlayerData_Currency(123456789);
    PlayerData::exp = PlayerData_Currency(5000000000LL);
    PlayerData::diamond = PlayerData_Currency(98765);
    PlayerData::FloatValue = 2233.4f;
    PlayerData::allHero = {};
    for (int h = 1; h <= 5; ++h) {
        PlayerData::allHero.AddHero(h);
        PlayerData_Hero& hero = PlayerData::allHero.heros.back();
        hero.heroLv = 20 + h;
        for (int slot = 1; slot <= 4; ++slot)
            hero.heroEquips->push_back(PlayerData_Equip(h * 10 + slot, slot, 2, 15, 1));
    }
    PlayerData::allMapLevel = {};
    for (int m = 1; m <= 10; ++m) {
        PlayerData_MapLevel& map = PlayerData::allMapLevel.AddMap(m);
        map.succeedLevelCount = m;
        map.succeedMaxLayer = 30;
    }
    PlayerData::allEquips = {};
    for (int i = 0; i < 200; ++i) {
        PlayerData::allEquips.equips.push_back(
            PlayerData_Equip(1000 + i / 4, i % 5, i % 4, (i * 7) % 50, 1 + i % 3));
    }
    for (int i = 0; i < 50; ++i) PlayerData::allEquips.UseCDKey("GIFT-CODE-" + std::to_string(100000 + i));
    for (int type = 1; type <= 6; ++type) {
        for (int id = 1; id <= 30; ++id)
            PlayerData::allEquips.Achievement_CacheCompleteTask(type, type * 1000 + id);
    }
    PlayerData::allItems = {};
    PlayerData::allItems.AddItem(1, 999);
    PlayerData::shops = {};
    for (int s = 1; s <= 4; ++s) PlayerData::shops.shops.push_back(PlayerData_Shop{s, 2, 1});
    PlayerData::shops.lastGetTime = 1798000000000LL;
    PlayerData::battleAD.battleSpeed_AdCounts = {1, 1, 0, 1};
    PlayerData::battleAD.lastResetTime = 1798000000000LL;
    PlayerData::cacheBattleAwardDatas.lastTime = 1798027200999LL;
    PlayerData::cacheBattleAwardDatas.exp = 1234.5;
    for (int i = 0; i < 20; ++i)
        PlayerData::cacheBattleAwardDatas.equipIds.push_back((1000 + i) * 100000 + 1);
    PlayerData::cacheBattleAwardDatas.isCanGet = true;
}

class ProfileStore {
  public:
    explicit ProfileStore(SaveType type, bool encrypt,
                          std::filesystem::path parent = std::filesystem::temp_directory_path()) {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        GameSettings::Instance().SaveType = type;
        GameSettings::Instance().SaveEncrypt = encrypt;
        dir_ = parent / ("lc_bench_profile_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::string error;
        engine::PrefsStore::Instance().Open(dir_, &error);
        FillLargeProfile();
        PlayerData::Save(true);
    }
    ~ProfileStore() {
        engine::PrefsStore::Instance().Close();
        std::filesystem::remove_all(dir_);
        engine::Log::SetSink({});
    }

  private:
    std::filesystem::path dir_;
};

void Args(benchmark::internal::Benchmark* b) {
    b->ArgNames({"allInOne", "encrypt"});
    b->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1});
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

SaveType TypeOf(const benchmark::State& state) {
    return state.range(0) != 0 ? SaveType::AllInOne : SaveType::ByFields;
}

void BM_ProfileSaveToDisk(benchmark::State& state) {
    ProfileStore store(TypeOf(state), state.range(1) != 0);
    int n = 0;
    for (auto _ : state) {
        PlayerData::lookAdCount = ++n;  // one changed field, as at a real commit point
        benchmark::DoNotOptimize(PlayerData::Save(true));
    }
}
BENCHMARK(BM_ProfileSaveToDisk)->Apply(Args);

// The same on tmpfs, where fsync costs nothing: what the save costs apart from the device.
void BM_ProfileSaveToTmpfs(benchmark::State& state) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    ProfileStore store(TypeOf(state), state.range(1) != 0, "/dev/shm");
    int n = 0;
    for (auto _ : state) {
        PlayerData::lookAdCount = ++n;
        benchmark::DoNotOptimize(PlayerData::Save(true));
    }
}
BENCHMARK(BM_ProfileSaveToTmpfs)->Apply(Args);

// Our part of a save: every stored text computed (and enciphered), no store.
void BM_ProfileStoredTexts(benchmark::State& state) {
    ProfileStore store(TypeOf(state), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerData::StoredEntries());
}
BENCHMARK(BM_ProfileStoredTexts)->Apply(Args);

// The floor set by the store: one small changed entry committed with fsync.
void BM_StoreCommitOneEntry(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    int n = 0;
    for (auto _ : state) {
        engine::PrefsStore::Instance().SetString("save_lookAdCount", std::to_string(++n));
        benchmark::DoNotOptimize(engine::PrefsStore::Instance().Flush());
    }
}
BENCHMARK(BM_StoreCommitOneEntry)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileLoad(benchmark::State& state) {
    ProfileStore store(TypeOf(state), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerData::Load());
    if (PlayerData::allEquips.equips.size() != 200) state.SkipWithError("the profile did not load back");
}
BENCHMARK(BM_ProfileLoad)->Apply(Args);

}  // namespace
