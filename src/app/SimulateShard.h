#pragma once

#include <ostream>
#include <string>

#include "app/CommandLine.h"

namespace lc::app {

// One machine's share of a sweep: shard K of N plays the seeds (or campaign players) whose index
// i has i mod N = K - 1. Its CSV starts with a line naming the shard and the whole sweep, which
// `simulate --merge` reads to join the shards into what one machine would have printed.
struct ShardSpec {
    int k = 1, n = 1;
    bool given = false;

    bool Mine(int index) const { return index % n == k - 1; }
    // "# layercrawl shard K/N COUNT | HEADER": COUNT runs or players, HEADER the sweep's first
    // printed line; "" without --shard.
    std::string CsvLine(int count, const std::string& header) const;
};

class SimulateShard {
  public:
    // Reads --shard K/N (absent: the whole sweep); false with the reason in `why`.
    [[nodiscard]] static bool Read(const CommandLine& cl, ShardSpec& shard, std::string& why);
    // `simulate --merge FILE... [--out FILE]`: the joined shards' lines, summary and CSV.
    static int Merge(const CommandLine& cl, std::ostream& out, std::ostream& err);
};

}  // namespace lc::app
