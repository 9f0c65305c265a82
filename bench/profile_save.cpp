// Save(true) and Load() of a large profile: 5 heroes with worn equipment, 200 equipment stacks,
// 50 gift codes and every achievement claimed, in a real prefs.sqlite (flush with fsync).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LargeProfile.h"

namespace {

using namespace lc;
using lc::bench::ProfileStore;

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
