#pragma once

#include <memory>
#include <string>

#include "battle/combat/actors/BattleLayerAwardData.h"
#include "config/ConfigsSkill.h"
#include "core/MessageEvent.h"
#include "core/MsgKey.h"
#include "engine/scene/Vec2.h"

namespace lc::Msg {

// The skill the player took in the skill choice.
inline constexpr MessageEvent<std::shared_ptr<const Configs::Skill>> Battle_OnSelectLevelSkill{
    MsgKey::Battle_OnSelectLevelSkill};
// The layer award the player took.
inline constexpr MessageEvent<std::shared_ptr<BattleLayerAwardData>> Battle_OnSelectLayerAward{
    MsgKey::Battle_OnSelectLayerAward};
// The hero's portrait sprite ("Atlas/name") for the board's token.
inline constexpr MessageEvent<std::string> Battle_SetHeroIcon{MsgKey::Battle_SetHeroIcon};
// Floating texts at a world position (canvas units, y up): 0 damage, 1 critical, 2 healing, 3 word.
inline constexpr MessageEvent<engine::Vec2, double, int> ShowNumberText{MsgKey::ShowNumberText};
inline constexpr MessageEvent<engine::Vec2, std::string, int> ShowStringText{MsgKey::ShowStringText};

}  // namespace lc::Msg
