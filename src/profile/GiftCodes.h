#pragma once

#include <string>
#include <vector>

#include "config/Configs.h"

namespace lc {

// Gift codes: matching what the player typed against the table, and redeeming a code once per
// profile. The gift-code screen and tests go through here. Nothing here saves.
class GiftCodes {
  public:
    enum class Result { Redeemed, Empty, Unknown, Used };
    struct Outcome {
        Result result = Result::Unknown;
        const Configs::Cdkey* record = nullptr;
        std::vector<int> openedMaps;  // map ids of openMap that the map table holds, in order
    };

    // The first record whose code equals the input ignoring letter case; null when none.
    static const Configs::Cdkey* Find(const std::string& input);
    // The input exactly as typed (no trimming): refused when empty, unknown or already used;
    // otherwise the record's code is stored as used and its awards are paid.
    static Outcome Redeem(const std::string& input);
    // Marks the maps of a record as cleared (opening them and their first-clear award).
    static std::vector<int> OpenMaps(const Configs::Cdkey& record);

  private:
    static bool EqualsIgnoreCase(const std::string& a, const std::string& b);
    static void PayAwards(const Configs::Cdkey& record);
};

}  // namespace lc
