#pragma once

#include <string>
#include <vector>

namespace lc::app {

// How the campaign's player spends between runs, through the lobby's own operations.
// `none` never spends and takes no free goods (it still moves to the next map once the current
// one is cleared and the next is open). `upgrade-hero` takes the daily shop's free goods and the
// first-clear awards, unlocks the next map as soon as it can, puts the rest into hero levels (what
// the next hero level does not need, and coins that are small change next to its price, go into
// the camp, cheapest building level first), and
// once every owned hero is at its highest level unlocks the next hero of the table; it keeps
// playing the old hero while the new one is levelled, and switches when the new one is as strong.
// `balanced` does the same but keeps the diamonds of the next map's unlock, wears the best piece
// of every type and feeds the worn pieces.
class CampaignPolicy {
  public:
    static const std::vector<std::string>& Names();
    static bool IsKnown(const std::string& name);

    explicit CampaignPolicy(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    // After a settled run (and once before the first): spends the profile's currencies and sets
    // the current hero and map for the next run.
    void Spend() const;
    // Once at the start of every new day: the daily free goods.
    void NewDay() const;

  private:
    void ChooseMap() const;
    std::string name_;
};

}  // namespace lc::app
