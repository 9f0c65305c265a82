#pragma once

#include <climits>
#include <cstdint>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SimulateCampaign.h"
#include "app/SimulateRun.h"

namespace lc::app {

// `layercrawl simulate --runs N --hero H --map M [--seed S] [--jobs J] [--level L] [--layers CAP]
// [--out FILE]`: headless balance runs of the real battle in automatic battle, seeds S, S+1, ...
// Prints one line per run and a summary; --out writes the per-run table as CSV. Returns the
// exit code: 0 on success, 1 when the data cannot be loaded or a run failed, 2 on a bad option.
int RunSimulate(const CommandLine& cl, std::ostream& out, std::ostream& err);

// Beyond this a list of runs alone outgrows the memory of a designer's machine.
constexpr int kMaxSimulateRuns = 1000000;

// A whole-number option in [min, max] (`fallback` when absent; absent and `fallback` < `min`:
// the option is required); false with the reason in `why`.
bool WholeOption(const CommandLine& cl, const std::string& name, int fallback, int min, int& value,
                 std::string& why, int max = INT_MAX);
// Only errors of the runs reach `err`; loads the game data. False (reason written) on failure.
[[nodiscard]] bool PrepareSimulation(const CommandLine& cl, std::ostream& err);
// The header and the rows as a CSV file, after `firstLine` when it is not empty; false when it
// cannot be written.
[[nodiscard]] bool WriteCsvFile(const std::string& file, const std::string& header,
                                const std::vector<std::string>& rows, const std::string& firstLine = "");

// What a sweep prints: its header line, one line per run or campaign row, the summary.
void PrintRuns(const std::string& header, const std::vector<SimulateResult>& results, std::ostream& out);
void PrintCampaigns(const std::string& header, const std::vector<CampaignRow>& rows, int players,
                    std::ostream& out);

// What the simulate modes read and write alike: the first seed (without --seed, the one the
// common options drew from the clock, so the sweep can be repeated) and the --out file.
struct SimulateOutput {
    std::uint64_t seed = 0;
    std::string outFile;
    std::string shardLine;  // the first line of a shard's table, or ""

    static SimulateOutput Read(const CommandLine& cl);
    // The runs' error `why` (if any) to `err`, then the rows to --out: 0, or 1 when either failed.
    int Finish(const std::string& why, const std::string& header, const std::vector<std::string>& rows,
               std::ostream& err) const;
};

}  // namespace lc::app
