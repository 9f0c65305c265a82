#include "app/BalanceTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "app/SimulatePool.h"
#include "app/SimulateTable.h"
#include "config/ConfigManager.h"

namespace lc::app {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kNoRuns = -1;  // a reported figure with nothing to measure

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

int FirstBossLayer(int mapId) {
    const Configs::Map* map = ConfigManager::Maps.Find(mapId);
    return map && map->bossLayers && !map->bossLayers->empty() ? (*map->bossLayers)[0] : 0;
}

// Where a map's runs to its first clear must lie: the players' band, and a narrower one for the
// median, so the middle player sits clear of the band's edges.
struct RunsBand {
    double low, high, medianLow, medianHigh;
};
constexpr RunsBand kFirstMap{6, 15, 7, 12};
constexpr RunsBand kLaterMap{8, 25, 8, 25};

// Nearly every player, not just the middle one: 7 of 8 (rounded up for other counts).
int PlayersNeeded(int players) {
    return (players * 7 + 7) / 8;
}

int Inside(const std::vector<double>& runs, const RunsBand& band) {
    int inside = 0;
    for (double r : runs) inside += r >= band.low && r <= band.high;
    return inside;
}

std::string Whole(double v) {
    return std::to_string(static_cast<int>(v));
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
        const RunsBand band = previous == 0 ? kFirstMap : kLaterMap;
        const std::string what = previous == 0
                                     ? name + ": runs to first clear"
                                     : name + ": runs after clearing map " + std::to_string(previous);
        bands.push_back(
            {what + " (median)", MedianOrNever(runs, s.players), true, band.medianLow, band.medianHigh});
        bands.push_back({what + ": players inside " + Whole(band.low) + ".." + Whole(band.high) + " (of " +
                             std::to_string(s.players) + ")",
                         double(Inside(runs, band)), true, double(PlayersNeeded(s.players)),
                         double(s.players)});
        std::vector<double> layers = firstLayers[map];
        bands.push_back({name + ": layer of the first run there (median)",
                         layers.empty() ? 0 : MedianOrNever(layers, static_cast<int>(layers.size())), false});
        previous = map;
    }
}

// How many of `runs` seeded runs of `setup` cleared the map (seeds from the sample's and the map).
int Clears(const SimulateSetup& setup, int runs, const BalanceSample& s, std::string* error) {
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < runs; ++i)
        seeds.push_back(s.seed * 1000 + static_cast<std::uint64_t>(setup.map * 100 + i));
    int clears = 0;
    for (const SimulateResult& r : SimulatePool::RunAll(setup, seeds, s.jobs, error))
        clears += r.outcome == "cleared";
    return clears;
}

// The first hero of the table at level 1 and without gear on every map after the first, which
// a player without spending never reaches: its clears.
BalanceBand FreshHeroOnLaterMaps(const BalanceSample& s, std::string* error) {
    int clears = 0, maps = 0;
    for (const auto& e : ConfigManager::Maps) {
        if (e.key == ConfigManager::Maps.EntryAt(0).key || ConfigManager::Heros.empty()) continue;
        SimulateSetup setup;
        setup.hero = ConfigManager::Heros.EntryAt(0).key;
        setup.map = e.key;
        clears += Clears(setup, s.noSpendRuns, s, error);
        ++maps;
    }
    return {"fresh level-1 hero on the " + std::to_string(maps) + " later maps: clears in " +
                std::to_string(s.noSpendRuns) + " runs each",
            double(clears), true, 0, 0};
}

// Share of the campaigns' runs on the setup's map with its hero at its level or above that cleared.
double CampaignClearRate(const std::vector<CampaignRow>& rows, const SimulateSetup& setup) {
    int played = 0, won = 0;
    for (const CampaignRow& r : rows) {
        if (r.map != setup.map || r.hero != setup.hero || r.heroLevel < setup.heroLevel) continue;
        ++played;
        won += r.result.outcome == "cleared";
    }
    return played ? double(won) / played : kNoRuns;
}

// Every map's recommended hero at the recommended level: the clear rate of the campaigns' runs
// so made, and of gearless seeded runs.
void AddRecommendedBands(const std::vector<CampaignRow>& rows, const BalanceSample& s,
                         std::vector<BalanceBand>& bands, std::string* error) {
    const std::map<int, RecommendedHero> recommended = BalanceTargets::Recommended(rows);
    for (int map : MapsUpTo(s.lastMap)) {
        const std::string name = "map " + std::to_string(map);
        auto it = recommended.find(map);
        if (it == recommended.end()) {
            bands.push_back({name + ": clear rate at the recommended level (never cleared)", kNoRuns, false});
            continue;
        }
        SimulateSetup setup;
        setup.hero = it->second.hero;
        setup.heroLevel = it->second.level;
        setup.map = map;
        bands.push_back({name + ": clear rate of the campaigns' runs at hero " + std::to_string(setup.hero) +
                             " level " + std::to_string(setup.heroLevel) + "+ (their gear)",
                         CampaignClearRate(rows, setup), false});
        if (s.recommendedRuns <= 0) continue;
        const int clears = Clears(setup, s.recommendedRuns, s, error);
        bands.push_back({name + ": clear rate at the recommended level (hero " + std::to_string(setup.hero) +
                             " level " + std::to_string(setup.heroLevel) + ", no gear)",
                         double(clears) / s.recommendedRuns, false});
    }
}

}  // namespace

std::vector<BalanceBand> BalanceTargets::CurveBands(const std::vector<CampaignRow>& rows,
                                                    const BalanceSample& sample) {
    std::vector<BalanceBand> bands;
    AddCurveBands(rows, sample, bands);
    return bands;
}

std::map<int, RecommendedHero> BalanceTargets::Recommended(const std::vector<CampaignRow>& rows) {
    std::map<int, std::vector<const CampaignRow*>> firsts;  // per map: each player's first clear
    std::map<std::pair<int, int>, bool> seen;
    for (const CampaignRow& r : rows) {
        if (r.result.outcome != "cleared" || seen[{r.player, r.map}]) continue;
        seen[{r.player, r.map}] = true;
        firsts[r.map].push_back(&r);
    }
    std::map<int, RecommendedHero> out;
    for (const auto& [map, clears] : firsts) {
        std::map<int, int> heroes;
        for (const CampaignRow* r : clears) ++heroes[r->hero];
        RecommendedHero h;
        h.players = static_cast<int>(clears.size());
        int most = 0;
        for (const auto& [hero, count] : heroes) {
            if (count <= most) continue;  // ascending ids: a tie keeps the lower one
            most = count;
            h.hero = hero;
        }
        std::vector<double> levels;
        for (const CampaignRow* r : clears)
            if (r->hero == h.hero) levels.push_back(r->heroLevel);
        h.level = static_cast<int>(std::ceil(SimulateTable::Median(levels)));
        out[map] = h;
    }
    return out;
}

std::vector<BalanceBand> BalanceTargets::Measure(const BalanceSample& s, std::string* error,
                                                 std::vector<CampaignRow>* rowsOut) {
    std::vector<BalanceBand> bands;
    CampaignSetup balanced;
    balanced.runs = s.runs;
    balanced.stopAfterClearOf = s.lastMap;
    const std::vector<CampaignRow> rows =
        SimulateCampaign::PlayAll(balanced, s.seed, s.players, s.jobs, error);
    bands = CurveBands(rows, s);
    AddRecommendedBands(rows, s, bands, error);
    if (rowsOut) *rowsOut = rows;
    CampaignSetup none = balanced;
    none.policy = "none";
    none.runs = s.noSpendRuns;
    int clears = 0;
    for (const CampaignRow& r : SimulateCampaign::PlayAll(none, s.seed, s.players, s.jobs, error))
        clears += r.result.outcome == "cleared";
    bands.push_back({"no spending, level 1: maps cleared in " + std::to_string(s.noSpendRuns) + " runs",
                     double(clears), true, 0, 0});
    bands.push_back(FreshHeroOnLaterMaps(s, error));
    return bands;
}

void BalanceTargets::Print(const std::vector<BalanceBand>& bands, std::ostream& out) {
    for (const BalanceBand& b : bands) {
        char buf[240];
        const std::string figure = b.figure == kNever ? "never"
                                   : !b.hasBand && b.figure == kNoRuns
                                       ? "-"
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
