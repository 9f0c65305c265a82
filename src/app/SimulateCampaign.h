#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/SimulateRun.h"

namespace lc::app {

// One player's runs in a row: every run is settled into the profile, then the policy spends.
struct CampaignSetup {
    SimulateSetup run;  // frame step and caps; hero, map and level come from the profile
    int runs = 0;
    int runsPerDay = 5;  // the calendar day moves on after every this many runs
    std::string policy = "balanced";
    int stopAfterClearOf = 0;  // a map id: the campaign ends at that map's first clear (0: never)
};

// One run of a campaign, with the player as they went into it and their balances after it.
struct CampaignRow {
    int player = 0;  // 0-based index of the campaign's player
    int run = 0;     // 1-based
    int day = 0;     // 1-based
    int map = 0, hero = 0, heroLevel = 0, gearScore = 0;
    SimulateResult result;
    std::int64_t coin = 0, exp = 0, diamond = 0;  // after settling and spending
    int campLevel = 0;                            // the camp's building levels added up, after spending

    bool operator==(const CampaignRow&) const = default;
};

// A point of progress and how long the players took to get there.
struct CampaignMilestone {
    std::string what;  // "first boss", "clear map 2", ...
    int players = 0;   // campaigns that got there
    int total = 0;     // campaigns played
    double medianRuns = 0, medianHours = 0;
    int minRuns = 0, maxRuns = 0;
};

class SimulateCampaign {
  public:
    // Plays one campaign in this process: a new player in a fresh in-memory store on a fixed
    // calendar; run k is played with a seed drawn from `seed` and k.
    static std::vector<CampaignRow> Play(const CampaignSetup& setup, std::uint64_t seed, int player);
    // `players` campaigns (seeds seed, seed + 1, ...) on `jobs` workers; rows in player order.
    static std::vector<CampaignRow> PlayAll(const CampaignSetup& setup, std::uint64_t seed, int players,
                                            int jobs, std::string* error);
    // The campaigns of the given 0-based players only (player p plays seed + p), in that order.
    static std::vector<CampaignRow> PlayPlayers(const CampaignSetup& setup, std::uint64_t seed,
                                                const std::vector<int>& players, int jobs,
                                                std::string* error);

    // Gear score of a hero: the sum over worn pieces of quality x (1 + stars).
    static int GearScore(int heroId);

    static std::string CsvHeader();
    static std::string CsvRow(const CampaignRow& row);
    static std::optional<CampaignRow> ParseCsvRow(const std::string& line);

    // First reaching the first boss of map 1 (its layer) and first clearing every map, over all
    // players of `rows`; `players` campaigns were played.
    static std::vector<CampaignMilestone> Milestones(const std::vector<CampaignRow>& rows, int players);
    static std::string Line(const CampaignRow& row);
    static void PrintSummary(const std::vector<CampaignRow>& rows, int players, std::ostream& out);
};

}  // namespace lc::app
