#include "app/SimulateBalanceCommand.h"

#include <filesystem>
#include <string>

#include "app/BalanceTargets.h"
#include "app/SimulateCommand.h"
#include "app/SimulateTable.h"
#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc::app {

namespace {

// The report's tables: the default policy's campaigns run by run, and every band.
bool WriteReportTables(const std::string& folder, const std::vector<CampaignRow>& rows,
                       const std::vector<BalanceBand>& bands) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::vector<std::string> campaign, table;
    for (const CampaignRow& r : rows) campaign.push_back(SimulateCampaign::CsvRow(r));
    for (const BalanceBand& b : bands) {
        // A band's name may hold commas; figures in the shortest text that reads back.
        table.push_back("\"" + b.what + "\"," + SimulateTable::Cell(b.figure) + "," +
                        SimulateTable::Cell(b.hasBand) + "," + SimulateTable::Cell(b.low) + "," +
                        SimulateTable::Cell(b.high) + "," + SimulateTable::Cell(b.Pass()));
    }
    return WriteCsvFile(folder + "/campaign.csv", SimulateCampaign::CsvHeader(), campaign) &&
           WriteCsvFile(folder + "/bands.csv", "band,figure,has_band,low,high,pass", table);
}

}  // namespace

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
    std::vector<CampaignRow> rows;
    const std::vector<BalanceBand> bands = BalanceTargets::Measure(s, &why, &rows);
    engine::Log::SetSink({});
    out << "balance: " << s.players << " campaigns per policy of up to " << s.runs << " runs, seeds "
        << s.seed << ".." << s.seed + static_cast<std::uint64_t>(s.players) - 1 << "\n";
    BalanceTargets::Print(bands, out);
    if (const std::string report = cl.Extra("report");
        !report.empty() && !WriteReportTables(report, rows, bands)) {
        err << "layercrawl: cannot write the report tables into " << report << "\n";
        return 1;
    }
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
