// InitLoadAllConfig over the shipped configuration folder: start-up pays this once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "config/ConfigManager.h"

namespace {

void BM_InitLoadAllConfig(benchmark::State& state) {
    lc::ConfigLoadOptions options;
    options.configFolder = std::filesystem::path(LC_SOURCE_DIR) / "assets" / "config";
    options.leaveOverrideFolder = true;
    for (auto _ : state) {
        lc::ConfigManager::InitLoadAllConfig(options);
        benchmark::DoNotOptimize(lc::ConfigManager::Heros.size());
    }
    state.counters["skills"] = static_cast<double>(lc::ConfigManager::Skills.size());
}
BENCHMARK(BM_InitLoadAllConfig)->Unit(benchmark::kMillisecond);

}  // namespace
