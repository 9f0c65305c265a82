// Export and import of a large profile (200 equipment stacks), and the daily backup of its store:
// the copy itself (made on a worker) and what the frame that saves pays for starting it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LargeProfile.h"
#include "engine/platform/Clock.h"
#include "profile/BackupService.h"
#include "profile/ProfileTransfer.h"
#include "profile/TransferCode.h"

namespace {

using namespace lc;
using lc::bench::ProfileStore;

void BM_ProfileExport(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    for (auto _ : state) benchmark::DoNotOptimize(ProfileTransfer::ExportText());
}
BENCHMARK(BM_ProfileExport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProfileExportAsCode(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    for (auto _ : state) benchmark::DoNotOptimize(TransferCode::Encode(ProfileTransfer::ExportText()));
}
BENCHMARK(BM_ProfileExportAsCode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reading, checking and writing the import in its transaction (the before-import copy apart).
void BM_ProfileImport(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    const std::string text = ProfileTransfer::ExportText();
    int n = 0;
    for (auto _ : state) {
        PlayerData::lookAdCount = ++n;  // so that every import has something to write
        std::string error;
        const auto plan = ProfileTransfer::Read(text, &error);
        if (!plan || !ProfileTransfer::Apply(*plan, &error, false)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_ProfileImport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole copy of the store into backups/, synced (on a worker in the game).
void BM_StoreBackupCopy(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    for (auto _ : state) {
        std::string error;
        if (!BackupService::MakeBefore("clear", &error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_StoreBackupCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame's share of a daily backup: the save that starts it, with the copy on the worker.
void BM_SaveThatStartsTheDailyBackup(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BackupService::WaitIdle();
        engine::Clock::Instance().SetFixed(engine::Clock::Instance().Now() + std::chrono::hours(24));
        PlayerData::lookAdCount = ++n;
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayerData::Save(true));
    }
    BackupService::WaitIdle();
    engine::Clock::Instance().ClearFixed();
}
BENCHMARK(BM_SaveThatStartsTheDailyBackup)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same save on a day whose copy exists: the save's own cost, to compare.
void BM_SaveOnADayAlreadyCopied(benchmark::State& state) {
    ProfileStore store(SaveType::ByFields, false);
    int n = 0;
    for (auto _ : state) {
        PlayerData::lookAdCount = ++n;
        benchmark::DoNotOptimize(PlayerData::Save(true));
    }
    BackupService::WaitIdle();
}
BENCHMARK(BM_SaveOnADayAlreadyCopied)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
