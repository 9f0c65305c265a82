#pragma once

#include <vector>

namespace lc {

// What one shop take paid; the kind of good follows the shop item id.
enum class ShopResultType { None = 0, exp = 1, gold = 2, diamond = 3, equips = 4 };

struct ShopResultData {
    ShopResultType resultType = ShopResultType::None;
    int awardMultiplyingPower = 1;
    int last_exp = 0;
    int last_gold = 0;
    int last_diamond = 0;
    std::vector<int> listRandomEquipIds;  // in draw order
    int config_exp = 0;
    int config_gold = 0;
    int config_diamond = 0;

    // A new take: multiplier 1, nothing paid, no equipment; the result type stays.
    void Reset() {
        awardMultiplyingPower = 1;
        last_exp = last_gold = last_diamond = 0;
        listRandomEquipIds.clear();
        config_exp = config_gold = config_diamond = 0;
    }
};

}  // namespace lc
