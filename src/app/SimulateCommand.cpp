#include "app/SimulateCommand.h"

#include "app/CommonOptions.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/SimulateBalanceCommand.h"
#include "app/SimulateCampaignCommand.h"
#include "app/SimulatePool.h"
#include "app/SimulateShard.h"
#include "app/SimulateSoakCommand.h"
#include "app/SimulateTable.h"
#include "config/ConfigManager.h"
#include "engine/platform/FloatChars.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"

namespace lc::app {

bool WholeOption(const CommandLine& cl, const std::string& name, int fallback, int min, int& value,
                 std::string& why, int max) {
    const std::string text = cl.Extra(name);
    if (text.empty()) {
        if (fallback < min) {
            why = "simulate needs --" + name;
            return false;
        }
        value = fallback;
        return true;
    }
    auto [ptr, ec] = engine::FloatChars::Read(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max) {
        why = "--" + name + " needs a whole number " +
              (max == INT_MAX ? ">= " + std::to_string(min)
                              : "from " + std::to_string(min) + " to " + std::to_string(max));
        return false;
    }
    return true;
}

namespace {

struct SimulateOptions {
    SimulateSetup setup;
    int runs = 0, jobs = 1;
    SimulateOutput output;
    ShardSpec shard;
};

bool ReadOptions(const CommandLine& cl, SimulateOptions& o, std::string& why) {
    SimulateSetup& s = o.setup;
    if (!WholeOption(cl, "runs", 0, 1, o.runs, why, kMaxSimulateRuns) ||
        !WholeOption(cl, "hero", 0, 1, s.hero, why) || !WholeOption(cl, "map", 0, 1, s.map, why) ||
        !WholeOption(cl, "jobs", 1, 1, o.jobs, why) || !WholeOption(cl, "level", 1, 1, s.heroLevel, why) ||
        !WholeOption(cl, "layers", s.layerCap, 1, s.layerCap, why))
        return false;
    s.dt = cl.dt;
    o.output = SimulateOutput::Read(cl);
    return SimulateShard::Read(cl, o.shard, why);
}

// The highest level the hero's quality allows, or none when the data does not say.
std::optional<int> MaxLevel(int heroId) {
    const Configs::HeroQuality* quality =
        ConfigManager::HeroQualitys.Find(ConfigManager::Heros.At(heroId).quality);
    if (quality == nullptr) return std::nullopt;
    return quality->maxLv;
}

// Hero and map must exist: a new run silently falls back to map 1 otherwise. A level past the
// hero's cap is one no player can reach.
bool CheckIds(const SimulateSetup& s, std::string& why) {
    if (!ConfigManager::Heros.Contains(s.hero))
        why = "there is no hero " + std::to_string(s.hero);
    else if (!ConfigManager::Maps.Contains(s.map))
        why = "there is no map " + std::to_string(s.map);
    else if (const std::optional<int> top = MaxLevel(s.hero); top && s.heroLevel > *top)
        why = "--level " + std::to_string(s.heroLevel) + ": hero " + std::to_string(s.hero) +
              " reaches at most level " + std::to_string(*top);
    return why.empty();
}

// A table that cannot be written is found before the runs, not after them.
std::string CheckOutFile(const std::string& file) {
    if (file.empty()) return "";
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path(file);
    if (fs::is_directory(path, ec)) return "--out " + file + " is a folder; give a file name";
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::is_directory(folder, ec)) return "--out " + file + ": there is no folder " + folder.string();
    const bool exists = fs::exists(path, ec);
    if (access((exists ? path : folder).c_str(), W_OK) != 0)
        return "--out " + file + ": " + (exists ? "the file" : "the folder " + folder.string()) +
               " is not writable";
    return "";
}

// Only errors reach the terminal: a run logs every hit.
void QuietLog(std::ostream& err) {
    engine::Log::SetSink([&err](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) err << "layercrawl: simulate: " << line << "\n";
    });
}

}  // namespace

bool PrepareSimulation(const CommandLine& cl, std::ostream& err) {
    QuietLog(err);
    if (std::string failed = SimulateRun::PrepareProcess(cl.configDir); !failed.empty()) {
        err << "layercrawl: " << failed << "\n";
        return false;
    }
    return true;
}

bool WriteCsvFile(const std::string& file, const std::string& header, const std::vector<std::string>& rows,
                  const std::string& firstLine) {
    std::ofstream csv(file);
    if (!firstLine.empty()) csv << firstLine << "\n";
    csv << header << "\n";
    for (const std::string& row : rows) csv << row << "\n";
    return static_cast<bool>(csv);
}

SimulateOutput SimulateOutput::Read(const CommandLine& cl) {
    return {cl.seed ? *cl.seed : engine::RandomService::Instance().SeedValue(), cl.Extra("out"), ""};
}

int SimulateOutput::Finish(const std::string& why, const std::string& header,
                           const std::vector<std::string>& rows, std::ostream& err) const {
    int code = 0;
    if (!why.empty()) {
        err << "layercrawl: " << why << "\n";
        code = 1;
    }
    if (!outFile.empty() && !WriteCsvFile(outFile, header, rows, shardLine)) {
        err << "layercrawl: cannot write " << outFile << "\n";
        code = 1;
    }
    return code;
}

void PrintRuns(const std::string& header, const std::vector<SimulateResult>& results, std::ostream& out) {
    out << header << "\n";
    for (const SimulateResult& r : results) out << SimulateTable::Line(r) << "\n";
    SimulateTable::PrintSummary(results, out);
}

void PrintCampaigns(const std::string& header, const std::vector<CampaignRow>& rows, int players,
                    std::ostream& out) {
    out << header << "\n";
    for (const CampaignRow& r : rows) out << SimulateCampaign::Line(r) << "\n";
    SimulateCampaign::PrintSummary(rows, players, out);
}

int RunSimulate(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    if (!ApplyCommonOptions(cl, err)) return 2;
    if (std::string bad = CheckOutFile(cl.Extra("out")); !bad.empty()) {
        err << "layercrawl: " << bad << "\n";
        return 2;
    }
    if (cl.Extra("campaign") == "yes") return RunSimulateCampaign(cl, out, err);
    if (cl.Extra("soak") == "yes") return RunSimulateSoak(cl, out, err);
    if (cl.Extra("balance") == "yes") return RunSimulateBalance(cl, out, err);
    if (cl.Extra("merge") == "yes") return SimulateShard::Merge(cl, out, err);
    SimulateOptions o;
    std::string why;
    if (!ReadOptions(cl, o, why)) {
        err << "layercrawl: " << why << "\n";
        return 2;
    }
    if (!PrepareSimulation(cl, err)) return 1;
    if (!CheckIds(o.setup, why)) {
        err << "layercrawl: " << why << "\n";
        return 2;
    }
    const std::uint64_t seed = o.output.seed;
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < o.runs; ++i)
        if (o.shard.Mine(i)) seeds.push_back(seed + static_cast<std::uint64_t>(i));
    const std::vector<SimulateResult> results = SimulatePool::RunAll(o.setup, seeds, o.jobs, &why);
    engine::Log::SetSink({});
    const std::string header = "simulate: hero " + std::to_string(o.setup.hero) + " level " +
                               std::to_string(o.setup.heroLevel) + " on map " + std::to_string(o.setup.map) +
                               ", layer cap " + std::to_string(o.setup.layerCap) + ", seeds " +
                               std::to_string(seed) + ".." +
                               std::to_string(seed + static_cast<std::uint64_t>(o.runs) - 1);
    PrintRuns(header, results, out);
    o.output.shardLine = o.shard.CsvLine(o.runs, header);
    std::vector<std::string> rows;
    for (const SimulateResult& r : results) rows.push_back(SimulateTable::CsvRow(r));
    return o.output.Finish(why, SimulateTable::CsvHeader(), rows, err);
}

}  // namespace lc::app
