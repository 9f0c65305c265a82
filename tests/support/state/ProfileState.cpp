// The player's profile: every static of PlayerData, saved or not, and the save format steps.
#include "GameStateGuard.h"
#include "profile/BackupService.h"
#include "profile/PlayerData.h"
#include "profile/PlayerData_Shops.h"
#include "profile/SaveMigrations.h"
#include "profile/SaveStore.h"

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

// The last load's unreadable entries are what the next screen tells the player of.
const bool kUnreadable = GameStateGuard::Register(Layer::Profile, "unreadable entries", [] {
    return [keys = SaveStore::UnreadableKeys()] { SaveStore::SetUnreadableKeys(keys); };
});

// A copy a test started finishes first (it reads the test's store); then the copied day is
// what it was, so a test's save does not spare the next test its daily copy.
const bool kBackups = GameStateGuard::Register(Layer::Profile, "backup day", [] {
    return [day = BackupService::CopiedDay()] {
        BackupService::WaitIdle();
        BackupService::SetCopiedDay(day);
    };
});

// A test's made-up format steps go again.
const bool kMigrations = GameStateGuard::Register(Layer::Profile, "save format steps", [] {
    return [version = SaveMigrations::CurrentVersion()] {
        while (SaveMigrations::CurrentVersion() > version) SaveMigrations::RemoveLast();
    };
});

}  // namespace
}  // namespace lc::test
