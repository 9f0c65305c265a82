#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/SimulateCampaign.h"

namespace lc::app {

// One figure of the difficulty curve and the band the shipped data must keep it in
// (assets/config/README.md, "Balance targets"). A figure without a band is only reported.
struct BalanceBand {
    std::string what;
    double figure = 0;
    bool hasBand = true;
    double low = 0, high = 0;

    bool Pass() const { return !hasBand || (figure >= low && figure <= high); }
};

// How many campaigns measure the curve.
struct BalanceSample {
    int players = 8;           // campaigns per policy, seeds seed, seed + 1, ...
    int runs = 100;            // runs per campaign at most
    int noSpendRuns = 15;      // runs of each campaign that never spends
    int recommendedRuns = 20;  // seeded runs per map at its recommended level (0: none)
    int lastMap = 0;           // maps measured: 1 .. lastMap (0: every map)
    int jobs = 1;
    std::uint64_t seed = 1;
};

// The hero and level a player is advised to bring to a map: the hero most of the default
// policy's players first cleared it with (the lower id on a tie) and the median of their levels
// then, rounded up. Level 0: nobody cleared the map.
struct RecommendedHero {
    int hero = 0, level = 0;
    int players = 0;  // campaigns that cleared the map
};

class BalanceTargets {
  public:
    // Plays the campaigns of the sample and measures every band. `error` gets a worker failure;
    // `rows`, when given, the default policy's campaigns.
    static std::vector<BalanceBand> Measure(const BalanceSample& sample, std::string* error,
                                            std::vector<CampaignRow>* rows = nullptr);
    // The bands of the difficulty curve measured on the default policy's campaign rows: the first
    // run's reach, and per map the median runs to its first clear and the players inside the band.
    static std::vector<BalanceBand> CurveBands(const std::vector<CampaignRow>& rows,
                                               const BalanceSample& sample);
    // Per map id, from the campaign rows of the default policy.
    static std::map<int, RecommendedHero> Recommended(const std::vector<CampaignRow>& rows);
    // One line per band: the figure, the band and PASS or FAIL.
    static void Print(const std::vector<BalanceBand>& bands, std::ostream& out);
};

}  // namespace lc::app
