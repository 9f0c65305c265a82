// InitLoadAllConfig over the shipped configuration folder: start-up pays this once.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/ConfigManager.h"
#include "core/AesCipher.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(LC_SOURCE_DIR) / "assets" / "config";
constexpr const char* kPassword = "benchmark-password";

lc::ConfigLoadOptions Options(const fs::path& folder) {
    lc::ConfigLoadOptions options;
    options.configFolder = folder;
    options.leaveOverrideFolder = true;
    return options;
}

void RunLoads(benchmark::State& state, const lc::ConfigLoadOptions& options) {
    for (auto _ : state) {
        lc::ConfigManager::InitLoadAllConfig(options);
        benchmark::DoNotOptimize(lc::ConfigManager::Heros.size());
    }
    state.counters["skills"] = static_cast<double>(lc::ConfigManager::Skills.size());
}

void BM_InitLoadAllConfig(benchmark::State& state) {
    RunLoads(state, Options(kShipped));
}
BENCHMARK(BM_InitLoadAllConfig)->Unit(benchmark::kMillisecond);

// The same data enciphered, as a ConfigIsEncrypt build ships it.
void BM_InitLoadAllConfigEncrypted(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("lc_bench_config_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kShipped)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(folder / entry.path().filename(), std::ios::binary)
            << lc::AesCipher::Encrypt(text, kPassword);
    }
    lc::ConfigLoadOptions options = Options(folder);
    options.encrypted = true;
    options.password = kPassword;
    RunLoads(state, options);
    fs::remove_all(folder);
}
BENCHMARK(BM_InitLoadAllConfigEncrypted)->Unit(benchmark::kMillisecond);

}  // namespace
