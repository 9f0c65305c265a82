// Wall time of one simulated 10-layer run: the real battle screen in automatic battle with a
// level-20 hero 1 on map 1 (strong enough to live through the layer cap), from a new player in
// memory to the end of layer 10; and the heap allocations a run makes after the first.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "app/SimulateRun.h"
#include "engine/platform/Log.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Every allocation of the process is counted on its way to the allocator. Out of line: inlined, GCC
// sees malloc paired with delete and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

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
    SimulateRun::Play(setup, seed++);  // the first run fills the caches
    const long long allocationsBefore = gAllocations.load();
    for (auto _ : state) {
        const SimulateResult r = SimulateRun::Play(setup, seed++);
        if (r.outcome != "layer-cap") state.SkipWithError(("run ended early: " + r.outcome).c_str());
        gameSeconds += r.gameSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_s_per_run"] = gameSeconds / runs;
    state.counters["allocs_per_run"] = static_cast<double>(gAllocations.load() - allocationsBefore) / runs;
}
BENCHMARK(BM_SimulateTenLayers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
