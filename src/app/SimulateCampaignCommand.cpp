#include "app/SimulateCampaignCommand.h"

#include <string>
#include <vector>

#include "app/CampaignPolicy.h"
#include "app/SimulateCampaign.h"
#include "app/SimulateCommand.h"
#include "app/SimulateShard.h"
#include "engine/platform/Log.h"

namespace lc::app {

namespace {

struct CampaignOptions {
    CampaignSetup setup;
    int players = 1, jobs = 1;
    SimulateOutput output;
    ShardSpec shard;
};

bool ReadOptions(const CommandLine& cl, CampaignOptions& o, std::string& why) {
    CampaignSetup& s = o.setup;
    if (!WholeOption(cl, "runs", 0, 1, s.runs, why, kMaxSimulateRuns) ||
        !WholeOption(cl, "players", 1, 1, o.players, why) || !WholeOption(cl, "jobs", 1, 1, o.jobs, why) ||
        !WholeOption(cl, "runs-per-day", s.runsPerDay, 1, s.runsPerDay, why) ||
        !WholeOption(cl, "layers", s.run.layerCap, 1, s.run.layerCap, why))
        return false;
    s.policy = cl.Extra("policy", s.policy);
    if (!CampaignPolicy::IsKnown(s.policy)) {
        why = "--policy takes balanced, upgrade-hero or none";
        return false;
    }
    s.run.dt = cl.dt;
    o.output = SimulateOutput::Read(cl);
    return SimulateShard::Read(cl, o.shard, why);
}

}  // namespace

int RunSimulateCampaign(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    CampaignOptions o;
    std::string why;
    if (!ReadOptions(cl, o, why)) {
        err << "layercrawl: " << why << "\n";
        return 2;
    }
    if (!PrepareSimulation(cl, err)) return 1;
    const std::uint64_t seed = o.output.seed;
    std::vector<int> players;
    for (int p = 0; p < o.players; ++p)
        if (o.shard.Mine(p)) players.push_back(p);
    const std::vector<CampaignRow> rows = SimulateCampaign::PlayPlayers(o.setup, seed, players, o.jobs, &why);
    engine::Log::SetSink({});
    const std::string header = "simulate campaign: policy " + o.setup.policy + ", " +
                               std::to_string(o.players) + " players of " + std::to_string(o.setup.runs) +
                               " runs, a day every " + std::to_string(o.setup.runsPerDay) + " runs, seeds " +
                               std::to_string(seed) + ".." +
                               std::to_string(seed + static_cast<std::uint64_t>(o.players) - 1);
    // A shard's summary counts its own players; the merge counts them all.
    PrintCampaigns(header, rows, static_cast<int>(players.size()), out);
    o.output.shardLine = o.shard.CsvLine(o.players, header);
    std::vector<std::string> csv;
    for (const CampaignRow& r : rows) csv.push_back(SimulateCampaign::CsvRow(r));
    return o.output.Finish(why, SimulateCampaign::CsvHeader(), csv, err);
}

}  // namespace lc::app
