#include "app/SimulateCampaign.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "app/CampaignPolicy.h"
#include "app/SimulatePool.h"
#include "app/SimulateTable.h"
#include "config/ConfigManager.h"
#include "engine/platform/Clock.h"
#include "engine/prefs/PrefsStore.h"
#include "profile/PlayerData.h"

namespace lc::app {

namespace {

constexpr size_t kRowCells = 11;  // campaign cells before the run's own

// The campaign's own cells in CSV order.
template <class Row, class Visit>
void ForEachCell(Row& r, Visit&& visit) {
    SimulateTable::EachCell(visit, r.player, r.run, r.day, r.map, r.hero, r.heroLevel, r.gearScore, r.coin,
                            r.exp, r.diamond, r.campLevel);
}

// A fixed morning, so the daily counters of every campaign meet the same calendar.
std::chrono::system_clock::time_point CampaignStart() {
    using namespace std::chrono;
    return sys_days(year_month_day(year(2026), month(1), day(5))) + hours(9);
}

std::uint64_t RunSeed(std::uint64_t seed, int run) {
    return seed * 1000003ull + static_cast<std::uint64_t>(run);
}

int FirstBossLayer(int mapId) {
    const Configs::Map* map = ConfigManager::Maps.Find(mapId);
    if (!map || !map->bossLayers || map->bossLayers->empty()) return 0;
    return (*map->bossLayers)[0];
}

int CampLevels() {
    int levels = 0;
    for (const PlayerData_CampsiteLv& b : PlayerData::campsite.buildings) levels += b.campsiteLv;
    return levels;
}

CampaignRow PlayOne(const CampaignSetup& setup, std::uint64_t seed, int player, int run, int day) {
    CampaignRow row;
    row.player = player;
    row.run = run;
    row.day = day;
    SimulateSetup s = setup.run;
    if (!ConfigManager::Maps.Contains(PlayerData::currentSelectedMapID))
        PlayerData::currentSelectedMapID = 1;  // as the start button
    s.hero = row.hero = PlayerData::currentSelectedHeroID;
    s.map = row.map = PlayerData::currentSelectedMapID;
    const PlayerData_Hero* hero = PlayerData::allHero.GetHero(s.hero);
    s.heroLevel = row.heroLevel = hero ? hero->heroLv : 0;
    row.gearScore = SimulateCampaign::GearScore(s.hero);
    PlayerData::InitRuntimeData();  // lobby numbers of the levels and gear owned now
    row.result = SimulateRun::PlayCurrentPlayer(s, RunSeed(seed, run));
    return row;
}

// Runs and game hours each player took to the first row that `reached` accepts.
CampaignMilestone Measure(const std::string& what, const std::vector<CampaignRow>& rows, int players,
                          const std::function<bool(const CampaignRow&)>& reached) {
    std::map<int, double> hours;  // per player: game hours so far
    std::map<int, int> firstRun;  // per player: the run that got there
    std::map<int, double> firstHour;
    for (const CampaignRow& r : rows) {
        hours[r.player] += r.result.gameSeconds / 3600.0;
        if (firstRun.count(r.player) || !reached(r)) continue;
        firstRun[r.player] = r.run;
        firstHour[r.player] = hours[r.player];
    }
    CampaignMilestone m;
    m.what = what;
    m.total = players;
    m.players = static_cast<int>(firstRun.size());
    std::vector<double> runs, hrs;
    for (const auto& [p, run] : firstRun) {
        runs.push_back(run);
        hrs.push_back(firstHour[p]);
    }
    m.medianRuns = SimulateTable::Median(runs);
    m.medianHours = SimulateTable::Median(hrs);
    if (!runs.empty()) {
        m.minRuns = static_cast<int>(*std::min_element(runs.begin(), runs.end()));
        m.maxRuns = static_cast<int>(*std::max_element(runs.begin(), runs.end()));
    }
    return m;
}

}  // namespace

std::vector<CampaignRow> SimulateCampaign::Play(const CampaignSetup& setup, std::uint64_t seed, int player) {
    engine::PrefsStore::Instance().OpenInMemory();
    SimulateRun::MakeNewPlayer();
    engine::Clock& clock = engine::Clock::Instance();
    clock.SetFixed(CampaignStart());
    const CampaignPolicy policy(setup.policy);
    int day = 1;
    policy.Spend();
    std::vector<CampaignRow> rows;
    for (int run = 1; run <= setup.runs; ++run) {
        if (run > 1 && (run - 1) % setup.runsPerDay == 0) {
            clock.Advance(std::chrono::hours(24));
            ++day;
            policy.NewDay();
        }
        CampaignRow row = PlayOne(setup, seed, player, run, day);
        if (run == 1) policy.NewDay();  // a new player meets the lobby after the first run
        policy.Spend();
        row.coin = PlayerData::coin.value;
        row.exp = PlayerData::exp.value;
        row.diamond = PlayerData::diamond.value;
        row.campLevel = CampLevels();
        rows.push_back(row);
        if (row.map == setup.stopAfterClearOf && row.result.outcome == "cleared") break;
    }
    clock.ClearFixed();
    engine::PrefsStore::Instance().Close();
    return rows;
}

std::vector<CampaignRow> SimulateCampaign::PlayAll(const CampaignSetup& setup, std::uint64_t seed,
                                                   int players, int jobs, std::string* error) {
    std::vector<int> all;
    for (int p = 0; p < players; ++p) all.push_back(p);
    return PlayPlayers(setup, seed, all, jobs, error);
}

std::vector<CampaignRow> SimulateCampaign::PlayPlayers(const CampaignSetup& setup, std::uint64_t seed,
                                                       const std::vector<int>& players, int jobs,
                                                       std::string* error) {
    const std::vector<std::string> texts = SimulatePool::RunTasks(
        static_cast<int>(players.size()), jobs,
        [&](int i) {
            const int p = players[static_cast<size_t>(i)];
            std::string text;
            for (const CampaignRow& r : Play(setup, seed + static_cast<std::uint64_t>(p), p))
                text += CsvRow(r) + "\n";
            return text;
        },
        error);
    std::vector<CampaignRow> rows;
    for (const std::string& text : texts) {
        size_t from = 0;
        for (size_t eol; (eol = text.find('\n', from)) != std::string::npos; from = eol + 1) {
            if (auto r = ParseCsvRow(text.substr(from, eol - from))) rows.push_back(*r);
        }
    }
    return rows;
}

int SimulateCampaign::GearScore(int heroId) {
    const PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    if (!hero || !hero->heroEquips) return 0;
    int score = 0;
    for (const PlayerData_Equip& piece : *hero->heroEquips) {
        if (const Configs::Equip* config = piece.GetConfig()) score += config->quality * (1 + piece.starLv);
    }
    return score;
}

std::string SimulateCampaign::CsvHeader() {
    return "player,run,day,map,hero,hero_level,gear_score,coin_total,exp_total,diamond_total,camp_level," +
           SimulateTable::CsvHeader();
}

std::string SimulateCampaign::CsvRow(const CampaignRow& r) {
    std::string text;
    ForEachCell(r, [&](const auto& v) { text += SimulateTable::Cell(v) + ","; });
    return text + SimulateTable::CsvRow(r.result);
}

std::optional<CampaignRow> SimulateCampaign::ParseCsvRow(const std::string& line) {
    const std::vector<std::string> c = SimulateTable::SplitCsv(line);
    if (c.size() <= kRowCells) return std::nullopt;
    std::string rest;
    for (size_t i = kRowCells; i < c.size(); ++i) rest += (i > kRowCells ? "," : "") + c[i];
    std::optional<SimulateResult> result = SimulateTable::ParseCsvRow(rest);
    if (!result) return std::nullopt;
    try {
        CampaignRow r;
        size_t i = 0;
        ForEachCell(r, [&](auto& v) { SimulateTable::ReadCell(c[i++], v); });
        r.result = *result;
        return r;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<CampaignMilestone> SimulateCampaign::Milestones(const std::vector<CampaignRow>& rows,
                                                            int players) {
    std::vector<CampaignMilestone> out;
    out.push_back(Measure("first boss", rows, players, [](const CampaignRow& r) {
        const int layer = FirstBossLayer(r.map);
        return layer > 0 && r.result.layer >= layer;
    }));
    for (const auto& e : ConfigManager::Maps) {
        const int id = e.key;
        out.push_back(Measure("clear map " + std::to_string(id), rows, players, [id](const CampaignRow& r) {
            return r.map == id && r.result.outcome == "cleared";
        }));
    }
    return out;
}

std::string SimulateCampaign::Line(const CampaignRow& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "player %d run %3d day %2d  map %d hero %d lv %2d gear %2d camp %2d  ",
                  r.player, r.run, r.day, r.map, r.hero, r.heroLevel, r.gearScore, r.campLevel);
    return buf + SimulateTable::Line(r.result);
}

void SimulateCampaign::PrintSummary(const std::vector<CampaignRow>& rows, int players, std::ostream& out) {
    out << "campaigns " << players << ", runs " << rows.size() << "\n";
    for (const CampaignMilestone& m : Milestones(rows, players)) {
        char buf[200];
        if (m.players == 0) {
            std::snprintf(buf, sizeof buf, "%-12s never (0 of %d players)", m.what.c_str(), m.total);
        } else {
            std::snprintf(
                buf, sizeof buf, "%-12s %d of %d players: runs median %.1f (%d..%d), game hours median %.2f",
                m.what.c_str(), m.players, m.total, m.medianRuns, m.minRuns, m.maxRuns, m.medianHours);
        }
        out << buf << "\n";
    }
}

}  // namespace lc::app
