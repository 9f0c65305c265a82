// The player's profile: every static of PlayerData, saved or not, and the save format steps.
#include "GameStateGuard.h"
#include "profile/PlayerData.h"
#include "profile/PlayerData_Shops.h"
#include "profile/SaveMigrations.h"

namespace lc::test {
namespace {

using Layer = GameStateGuard::Layer;
using P = PlayerData;

const bool kPlayer = GameStateGuard::Register(Layer::Profile, "player data", [] {
    return Keep(P::DonSaveField, P::Lv, P::FloatValue, P::StringValue, P::DoubleValue, P::BoolValue,
                P::TestList, P::TestDict, P::TestStringDict, P::TestEnumDict, P::coin, P::exp, P::diamond,
                P::allHero, P::allMapLevel, P::allEquips, P::allItems, P::shops, P::battleAD,
                P::currentSelectedHeroID, P::lookAdCount, P::currentSelectedMapID,
                P::isMonsterAttributeSwitch, P::cacheBattleAwardDatas, P::isNewPlayer,
                P::runtime_heroLobbyDatas, PlayerData_Shops::showPrompt);
});

const bool kLobbyBuilder = GameStateGuard::Register(Layer::Profile, "hero lobby builder", [] {
    return [builder = P::CurrentHeroLobbyBuilder()] { P::SetHeroLobbyBuilder(builder); };
});

// A test's made-up format steps go again.
const bool kMigrations = GameStateGuard::Register(Layer::Profile, "save format steps", [] {
    return [version = SaveMigrations::CurrentVersion()] {
        while (SaveMigrations::CurrentVersion() > version) SaveMigrations::RemoveLast();
    };
});

}  // namespace
}  // namespace lc::test
