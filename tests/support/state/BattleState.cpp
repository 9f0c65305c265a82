// The run in progress and the hero's skill set of the fight.
#include "GameStateGuard.h"
#include "battle/combat/BattleSkillDatas.h"
#include "battle/map/BattleDataManager.h"

namespace lc::test {
namespace {

using Layer = GameStateGuard::Layer;

const bool kRun = GameStateGuard::Register(Layer::Battle, "battle data", [] {
    return Keep(BattleDataManager::Instance, BattleSkillDatas::InstHeroSkill);
});

}  // namespace
}  // namespace lc::test
