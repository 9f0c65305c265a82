#include "app/BalanceTargets.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "app/SimulateCampaign.h"
#include "config/ConfigManager.h"

namespace lc::app {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Median with the players who never got there counted as never: "never" once they are half.
double MedianOrNever(std::vector<double> values, int players) {
    values.resize(static_cast<size_t>(players), kNever);
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0) return kNever;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Per player: the run of the first clear of each map.
std::map<int, std::map<int, int>> FirstClears(const std::vector<CampaignRow>& rows) {
    std::map<int, std::map<int, int>> clears;
    for (const CampaignRow& r : rows) {
        if (r.result.outcome == "cleared" && !clears[r.player].count(r.map)) clears[r.player][r.map] = r.run;
    }
    return clears;
}

std::vector<int> MapsUpTo(int lastMap) {
    std::vector<int> maps;
    for (const auto& e : ConfigManager::Maps) {
        if (lastMap <= 0 || e.key <= lastMap) maps.push_back(e.key);
    }
    return maps;
}

// Hero level a player is advised to bring to each map (README, "Balance targets").
int RecommendedLevel(int mapId) {
    static const std::map<int, int> levels = {{1, 15}, {2, 25}, {3, 35}, {4, 45}};
    auto it = levels.find(mapId);
    return it == levels.end() ? 0 : it->second;
}

// Share of the campaigns' runs on the map that cleared it, among runs at the recommended level
// or above; -1 when there were none.
double ClearRateAtRecommendedLevel(const std::vector<CampaignRow>& rows, int map) {
    int runs = 0, clears = 0;
    for (const CampaignRow& r : rows) {
        if (r.map != map || r.heroLevel < RecommendedLevel(map)) continue;
        ++runs;
        clears += r.result.outcome == "cleared";
    }
    return runs ? double(clears) / runs : -1;
}

int FirstBossLayer(int mapId) {
    const Configs::Map* map = ConfigManager::Maps.Find(mapId);
    return map && map->bossLayers && !map->bossLayers->empty() ? (*map->bossLayers)[0] : 0;
}

void AddCurveBands(const std::vector<CampaignRow>& rows, const BalanceSample& s,
                   std::vector<BalanceBand>& bands) {
    int reached = 0;
    std::map<int, std::vector<double>> firstLayers;  // per map: the layer of each player's first run there
    std::map<std::pair<int, int>, bool> seen;
    for (const CampaignRow& r : rows) {
        if (r.run == 1) reached += r.result.layer >= FirstBossLayer(r.map);
        if (!seen[{r.player, r.map}]) firstLayers[r.map].push_back(r.result.layer);
        seen[{r.player, r.map}] = true;
    }
    bands.push_back(
        {"first run reaches the first boss (share of players)", double(reached) / s.players, true, 0.8, 1.0});
    const auto clears = FirstClears(rows);
    int previous = 0;
    for (int map : MapsUpTo(s.lastMap)) {
        std::vector<double> runs;
        for (const auto& [player, byMap] : clears) {
            auto it = byMap.find(map);
            if (it == byMap.end()) continue;
            const int from =
                previous ? byMap.at(previous) : 0;  // a later map is cleared after its predecessor
            runs.push_back(it->second - from);
        }
        const std::string name = "map " + std::to_string(map);
        if (previous == 0)
            bands.push_back(
                {name + ": runs to first clear (median)", MedianOrNever(runs, s.players), true, 6, 15});
        else
            bands.push_back({name + ": runs after clearing map " + std::to_string(previous) + " (median)",
                             MedianOrNever(runs, s.players), true, 8, 25});
        std::vector<double> layers = firstLayers[map];
        bands.push_back({name + ": layer of the first run there (median)",
                         layers.empty() ? 0 : MedianOrNever(layers, static_cast<int>(layers.size())), false});
        bands.push_back(
            {name + ": clear rate of runs at hero level " + std::to_string(RecommendedLevel(map)) + "+",
             ClearRateAtRecommendedLevel(rows, map), false});
        previous = map;
    }
}

}  // namespace

std::vector<BalanceBand> BalanceTargets::Measure(const BalanceSample& s, std::string* error) {
    std::vector<BalanceBand> bands;
    CampaignSetup balanced;
    balanced.runs = s.runs;
    balanced.stopAfterClearOf = s.lastMap;
    AddCurveBands(SimulateCampaign::PlayAll(balanced, s.seed, s.players, s.jobs, error), s, bands);
    CampaignSetup none = balanced;
    none.policy = "none";
    none.runs = s.noSpendRuns;
    int clears = 0;
    for (const CampaignRow& r : SimulateCampaign::PlayAll(none, s.seed, s.players, s.jobs, error))
        clears += r.result.outcome == "cleared";
    bands.push_back({"no spending, level 1: maps cleared in " + std::to_string(s.noSpendRuns) + " runs",
                     double(clears), true, 0, 0});
    return bands;
}

void BalanceTargets::Print(const std::vector<BalanceBand>& bands, std::ostream& out) {
    for (const BalanceBand& b : bands) {
        char buf[240];
        const std::string figure = b.figure == kNever ? "never"
                                   : !b.hasBand && b.figure < 0
                                       ? "no runs"
                                       : [&] {
                                             char f[32];
                                             std::snprintf(f, sizeof f, "%.2f", b.figure);
                                             return std::string(f);
                                         }();
        if (b.hasBand)
            std::snprintf(buf, sizeof buf, "%-58s %8s   band %g..%g   %s", b.what.c_str(), figure.c_str(),
                          b.low, b.high, b.Pass() ? "PASS" : "FAIL");
        else
            std::snprintf(buf, sizeof buf, "%-58s %8s", b.what.c_str(), figure.c_str());
        out << buf << "\n";
    }
}

}  // namespace lc::app
