// Wall time of one simulated 10-layer run: the real battle screen in automatic battle with a
// level-20 hero 1 on map 1 (strong enough to live through the layer cap), from a new player in
// memory to the end of layer 10.
#include <benchmark/benchmark.h>

#include <string>

#include "app/SimulateRun.h"
#include "engine/platform/Log.h"

namespace {

using lc::app::SimulateResult;
using lc::app::SimulateRun;
using lc::app::SimulateSetup;

void BM_SimulateTenLayers(benchmark::State& state) {
    lc::engine::Log::SetSink([](lc::engine::LogLevel, const std::string&) {});
    const std::string failed = SimulateRun::PrepareProcess(std::string(LC_SOURCE_DIR) + "/assets/config");
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    SimulateSetup setup;
    setup.heroLevel = 20;
    setup.layerCap = 10;
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    for (auto _ : state) {
        const SimulateResult r = SimulateRun::Play(setup, seed++);
        if (r.outcome != "layer-cap") state.SkipWithError(("run ended early: " + r.outcome).c_str());
        gameSeconds += r.gameSeconds;
    }
    state.counters["game_s_per_run"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SimulateTenLayers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
