#pragma once

#include <memory>

#include "config/ConfigsMap.h"
#include "core/MessageEvent.h"
#include "core/MsgKey.h"

namespace lc {

// The award rolled for one award cell; only this record is ever granted for the cell.
struct CombineAward_Rrandom {
    std::shared_ptr<const Configs::CombineAward> combineAward_Config;
    float combineAward_RandomRate = 0.0f;
    float combineAward_LastValue = 0.0f;

    // base x rate; attributes (below 100) rounded to 4 decimals, halves to even;
    // resources (100 and above) truncated to a whole number.
    static float LastValueFor(const Configs::CombineAward& award, float rate);
};

namespace Msg {
inline constexpr MessageEvent<std::shared_ptr<CombineAward_Rrandom>> Battle_GetGridCombineAward{
    MsgKey::Battle_GetGridCombineAward};
}  // namespace Msg

}  // namespace lc
