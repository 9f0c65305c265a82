#include "app/SimulateSoakCommand.h"

#include <sys/resource.h>

#include <string>
#include <vector>

#include "app/SimulateCommand.h"
#include "app/SimulatePool.h"
#include "app/SimulateTable.h"
#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc::app {

namespace {

constexpr int kLevels[] = {1, 10, 20, 30};
constexpr int kEarlySample = 100;

long PeakRssKb(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

std::vector<int> Keys(const auto& table) {
    std::vector<int> keys;
    for (const auto& e : table) keys.push_back(e.key);
    return keys;
}

// Run i: hero i mod H, then map, then level, so every pairing comes round.
SimulateSetup SoakSetup(int i, const std::vector<int>& heroes, const std::vector<int>& maps, double dt) {
    SimulateSetup s;
    const size_t h = heroes.size(), m = maps.size(), k = static_cast<size_t>(i);
    s.hero = heroes[k % h];
    s.map = maps[(k / h) % m];
    s.heroLevel = kLevels[(k / (h * m)) % std::size(kLevels)];
    s.dt = dt;
    return s;
}

}  // namespace

int RunSimulateSoak(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    int runs = 0, jobs = 1;
    std::string why;
    const SimulateOutput output = SimulateOutput::Read(cl);
    const std::uint64_t seed = output.seed;
    const std::string& outFile = output.outFile;
    if (!WholeOption(cl, "runs", 0, 1, runs, why, kMaxSimulateRuns) ||
        !WholeOption(cl, "jobs", 1, 1, jobs, why)) {
        err << "layercrawl: " << why << "\n";
        return 2;
    }
    if (!PrepareSimulation(cl, err)) return 1;
    const std::vector<int> heroes = Keys(ConfigManager::Heros), maps = Keys(ConfigManager::Maps);
    long earlyRss = 0;
    const std::vector<std::string> rows = SimulatePool::RunTasks(
        runs, jobs,
        [&](int i) {
            const SimulateResult r =
                SimulateRun::Play(SoakSetup(i, heroes, maps, cl.dt), seed + static_cast<std::uint64_t>(i));
            if (i + 1 == kEarlySample) earlyRss = PeakRssKb(RUSAGE_SELF);
            return SimulateTable::CsvRow(r);
        },
        &why);
    engine::Log::SetSink({});
    std::vector<SimulateResult> results;
    int failed = 0;
    for (const std::string& row : rows) {
        auto r = SimulateTable::ParseCsvRow(row);
        if (!r) continue;
        results.push_back(*r);
        failed += r->outcome == "error" || r->outcome == "stalled" || r->nonFinite > 0 || !r->settled;
    }
    out << "simulate soak: " << runs << " runs over " << heroes.size() << " heroes, " << maps.size()
        << " maps and levels 1/10/20/30, seeds " << seed << ".."
        << seed + static_cast<std::uint64_t>(runs) - 1 << "\n";
    SimulateTable::PrintSummary(results, out);
    if (jobs <= 1) {
        out << "peak RSS: after " << kEarlySample << " runs " << earlyRss / 1024.0 << " MB, after " << runs
            << " runs " << PeakRssKb(RUSAGE_SELF) / 1024.0 << " MB\n";
    } else {
        out << "peak RSS of the largest worker: " << PeakRssKb(RUSAGE_CHILDREN) / 1024.0 << " MB\n";
    }
    out << "runs missing (crashed workers): " << runs - static_cast<int>(results.size())
        << ", runs failing a check or erroring: " << failed << "\n";
    std::vector<std::string> csv;
    for (const SimulateResult& r : results) csv.push_back(SimulateTable::CsvRow(r));
    if (!outFile.empty() && !WriteCsvFile(outFile, SimulateTable::CsvHeader(), csv))
        why = "cannot write " + outFile;
    if (!why.empty()) err << "layercrawl: " << why << "\n";
    return why.empty() && failed == 0 && static_cast<int>(results.size()) == runs ? 0 : 1;
}

}  // namespace lc::app
