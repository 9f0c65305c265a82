// The screens' own statics, the boss skills of the fight, the text size, the ad service and
// the sign-in service.
#include "GameStateGuard.h"
#include "ads/AdNetwork.h"
#include "ads/AdService.h"
#include "ads/AdSettings.h"
#include "ads/LocalAdNetwork.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/map/board/BattleGridsManager.h"
#include "compliance/SignInService.h"
#include "core/scene/TextSizeSetting.h"
#include "core/scene/UIFind.h"
#include "debug/TestSetBossSkills.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIBattleEffectMask.h"
#include "ui/battle/UIBattleErrorAward.h"
#include "ui/battle/UIBattleSelectLayerAward.h"
#include "ui/battle/UIBattleSelectSkill.h"
#include "ui/lobby/ItemAttribute.h"
#include "ui/lobby/MainBottomArea.h"
#include "ui/lobby/UIAchievement.h"
#include "ui/lobby/UICDKeyAward.h"
#include "ui/lobby/UIEquipInfo.h"
#include "ui/lobby/UIEquipList.h"
#include "ui/lobby/UIFirstFinishAward.h"
#include "ui/lobby/UIMain.h"

namespace lc::test {
namespace {

using Layer = GameStateGuard::Layer;

// Keep holds references to these variables, so each argument must be an lvalue that outlives the
// guard; OfferedBundleTime() qualifies by returning a reference. The values are copied when the
// guard is made and moved back when it is destroyed, so the step is good for one run.
const bool kScreens = GameStateGuard::Register(Layer::Screens, "screen statics", [] {
    return Keep(UIAchievement::canGetAwardCount, ItemAttribute::dicIconSprites, UIEquipInfo::onClickEvent,
                UIEquipInfo::currentShowMode, UIEquipList::equipInfoShowMode, UIMain::OfferedBundleTime(),
                UIBattle::isPromptNewPlayer, UIBattleEffectMask::hasUI, UIFirstFinishAward::onClose,
                UICDKeyAward::onClose, UIBattleSelectLayerAward::onClose, UIBattleSelectSkill::onClose,
                UIBattleErrorAward::onClose, MainBottomArea::claimableTaskCount,
                MainBottomArea::prepareEquipBag, BattleGridsManager::actionSetCanAutoAttackTarget);
});

// The FightServices hooks are kept with the data because a test may swap in a lambda over its own
// locals, which must not be called once that test has ended.
const bool kFight = GameStateGuard::Register(Layer::Screens, "boss skills and fight hooks", [] {
    return Keep(BattleActorMonster::bossSkillDatas, BattleActorMonster::monsterName,
                BattleActorMonster::testSkillIds, TestSetBossSkills::skillSumLv, FightServices::playSound,
                FightServices::openPrompt, FightServices::openPromptAD, FightServices::openPromptConfirm,
                FightServices::rewardLoadAndPlay);
});

const bool kTextSize = GameStateGuard::Register(Layer::Screens, "text size", [] {
    return [saved = TextSizeSetting::Save()] { TextSizeSetting::Restore(saved); };
});

// The list itself is not noted, only whether it was empty. If suite setup already left two misses,
// the guard around a test keeps the list as it finds it, and the suite's own guard, made while the
// list was empty, clears it.
const bool kMisses = GameStateGuard::Register(Layer::Screens, "missed paths", [] {
    return [none = UIFind::Misses().empty()] {
        if (none) UIFind::ClearMisses();
    };
});

// The network's thread reports what it still holds first, then the service made during the
// test goes with its units; the queue part below drops the reports nobody ran.
const bool kAds = GameStateGuard::Register(Layer::Screens, "ad service", [] {
    // The settings step is itself a restore function, built now so that it sees whether AdSettings
    // had an instance before the test, and called as the last action below.
    return [settings = KeepSettingsAsset<AdSettings>(), existed = AdService::HasInstance(),
            network = AdNetwork::Installed(), presenter = LocalAdNetwork::Instance().Presenter(),
            screen = AdSettings::ScreenSize()] {
        LocalAdNetwork::Instance().WaitIdle();
        // An ad service that was already there at the snapshot is kept; only one made since is
        // dropped.
        if (!existed) AdService::ResetInstance();
        AdNetwork::SetCurrent(network);
        LocalAdNetwork::Instance().SetPresenter(presenter);
        AdSettings::SetScreenSize(screen[0], screen[1]);
        settings();
    };
});

// The account is copied into a local optional, so the restore does not depend on what the service
// holds later. With nobody signed in the optional stays empty, and SetAccount receives that empty
// value.
const bool kSignIn = GameStateGuard::Register(Layer::Screens, "sign-in", [] {
    SignInService& s = SignInService::Instance();
    std::optional<SignInService::Account> account;
    if (s.CurrentAccount()) account = *s.CurrentAccount();
    return [account, popup = s.CurrentPopup()] {
        SignInService::Instance().SetAccount(account);
        SignInService::Instance().SetPopup(popup);
        // The status widget is not noted at the snapshot; the restore always sets an empty one.
        SignInService::Instance().SetStatusWidget({});
    };
});

}  // namespace
}  // namespace lc::test
