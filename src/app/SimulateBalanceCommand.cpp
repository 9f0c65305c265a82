#include "app/SimulateBalanceCommand.h"

#include <string>

#include "app/BalanceTargets.h"
#include "app/SimulateCommand.h"
#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc::app {

int RunSimulateBalance(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    BalanceSample s;
    std::string why;
    if (!WholeOption(cl, "players", s.players, 1, s.players, why) ||
        !WholeOption(cl, "runs", s.runs, 1, s.runs, why, kMaxSimulateRuns) ||
        !WholeOption(cl, "jobs", s.jobs, 1, s.jobs, why) || !WholeOption(cl, "maps", 0, 0, s.lastMap, why)) {
        err << "layercrawl: " << why << "\n";
        return 2;
    }
    if (cl.seed) s.seed = *cl.seed;
    if (!PrepareSimulation(cl, err)) return 1;
    // A map past the table would be read as "every map" without a word.
    if (s.lastMap > 0 && !ConfigManager::Maps.Contains(s.lastMap)) {
        err << "layercrawl: --maps " << s.lastMap << ": there is no map " << s.lastMap << "\n";
        return 2;
    }
    const std::vector<BalanceBand> bands = BalanceTargets::Measure(s, &why);
    engine::Log::SetSink({});
    out << "balance: " << s.players << " campaigns per policy of up to " << s.runs << " runs, seeds "
        << s.seed << ".." << s.seed + static_cast<std::uint64_t>(s.players) - 1 << "\n";
    BalanceTargets::Print(bands, out);
    if (!why.empty()) {
        err << "layercrawl: " << why << "\n";
        return 1;
    }
    for (const BalanceBand& b : bands) {
        if (!b.Pass()) return 3;
    }
    return 0;
}

}  // namespace lc::app
