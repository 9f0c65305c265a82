#include "app/SimulateCampaignCommand.h"

#include <string>
#include <vector>

#include "app/CampaignPolicy.h"
#include "app/SimulateCampaign.h"
#include "app/SimulateCommand.h"
#include "engine/platform/Log.h"

namespace lc::app {

namespace {

struct CampaignOptions {
    CampaignSetup setup;
    int players = 1, jobs = 1;
    SimulateOutput output;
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
    return true;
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
    const std::vector<CampaignRow> rows = SimulateCampaign::PlayAll(o.setup, seed, o.players, o.jobs, &why);
    engine::Log::SetSink({});
    out << "simulate campaign: policy " << o.setup.policy << ", " << o.players << " players of "
        << o.setup.runs << " runs, a day every " << o.setup.runsPerDay << " runs, seeds " << seed << ".."
        << seed + static_cast<std::uint64_t>(o.players) - 1 << "\n";
    std::vector<std::string> csv;
    for (const CampaignRow& r : rows) {
        out << SimulateCampaign::Line(r) << "\n";
        csv.push_back(SimulateCampaign::CsvRow(r));
    }
    SimulateCampaign::PrintSummary(rows, o.players, out);
    return o.output.Finish(why, SimulateCampaign::CsvHeader(), csv, err);
}

}  // namespace lc::app
