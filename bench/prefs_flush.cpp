// One Flush of 50 changed keys into a real prefs.sqlite (synchronous=FULL, so the figure is
// dominated by the file system's sync).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

static void BM_PrefsFlush50Keys(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("lc_bench_prefs_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    lc::engine::PrefsStore store;
    std::string error;
    if (!store.Open(dir, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A profile-sized store: 200 entries, 50 of them change per flush.
    for (int i = 0; i < 200; ++i) store.SetString("save_field" + std::to_string(i), std::string(120, 'x'));
    if (!store.Flush(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        for (int i = 0; i < 50; ++i) {
            if (i % 2)
                store.SetInt("save_field" + std::to_string(i), generation);
            else
                store.SetString("save_field" + std::to_string(i), std::string(100, 'a' + generation % 26));
        }
        if (!store.Flush(&error)) state.SkipWithError(error.c_str());
    }
    store.Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_PrefsFlush50Keys)->Unit(benchmark::kMicrosecond);
