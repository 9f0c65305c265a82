#pragma once

#include <vector>

#include "config/Configs.h"
#include "profile/PlayerData_Shop.h"
#include "profile/ShopResultData.h"

namespace lc::engine {
class RandomService;
}

namespace lc {

// The rules of the daily shop: the multiplier of a take, the equipment draw and the payment.
// The shop screen and the campaign simulator both take goods through here.
class ShopTake {
  public:
    static constexpr int kHighQuality = 4;  // at most one piece of this quality or more per take

    enum class Refusal { None, UnknownItem, NoRecord, DailyLimit };
    struct Outcome {
        Refusal refusal = Refusal::None;
        ShopResultData result;
    };

    static bool HasTakesLeft(const Configs::Shop& shop, const PlayerData_Shop& record);
    // The day's first take, or a run of later takes without a multiplier long enough.
    static bool IsGuaranteed(const Configs::Shop& shop, const PlayerData_Shop& record);
    // Chance in whole percent that the next take gets a multiplier (100 when guaranteed).
    static int BonusPercent(const Configs::Shop& shop, const PlayerData_Shop& record);

    // Draws the multiplier of the next take and moves the run counter.
    static int DrawMultiplier(const Configs::Shop& shop, PlayerData_Shop& record,
                              engine::RandomService& random);
    // Up to `count` equipment ids from the pool; ids missing from the equipment table are
    // skipped and only one piece of high quality is accepted. Stops early, never loops, when
    // no usable id is left.
    static std::vector<int> DrawEquips(const Configs::Shop& shop, int count, engine::RandomService& random);

    // One take of a good the record still allows: multiplier, payment into the profile (drawn
    // equipment into the bag), getCount + 1. Does not save.
    static void Take(const Configs::Shop& shop, PlayerData_Shop& record, engine::RandomService& random,
                     ShopResultData& result);
    // The same for the shop item `shopItemId` of the profile, with the gameplay random service;
    // refused (nothing changes) for an unknown item, a missing record or no takes left today.
    static Outcome Take(int shopItemId);
};

}  // namespace lc
