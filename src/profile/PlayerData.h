#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "profile/BattleAwardDatas.h"
#include "profile/CollectionItem.h"
#include "profile/OrderedDict.h"
#include "profile/PlayerData_AllHero.h"
#include "profile/PlayerData_AllMapLevel.h"
#include "profile/PlayerData_BattleAD.h"
#include "profile/PlayerData_Campsite.h"
#include "profile/PlayerData_Currency.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "profile/PlayerData_Shops.h"
#include "profile/SaveField.h"
#include "profile/Saveable.h"

namespace lc {

class HeroLobbyData;  // roles/HeroLobbyData.h; roles installs the builder below

// The whole persistent state of the one player of this installation, in static fields.
// The saved ones are listed by SaveFields() in declaration order.
class PlayerData : public Saveable<PlayerData> {
  public:
    static inline std::string DonSaveField = "Test";
    static inline int Lv = 12;
    static inline float FloatValue = 2233.4f;
    static inline std::string StringValue = "TestString";
    static inline double DoubleValue = 443.2;
    static inline bool BoolValue = false;
    static inline std::vector<CollectionItem> TestList;
    static inline OrderedDict<int, CollectionItem> TestDict;
    static inline OrderedDict<std::string, CollectionItem> TestStringDict;
    static inline OrderedDict<RuntimeMode, CollectionItem> TestEnumDict;
    static inline PlayerData_Currency coin;
    static inline PlayerData_Currency exp;
    static inline PlayerData_Currency diamond;
    static inline PlayerData_AllHero allHero;
    static inline PlayerData_AllMapLevel allMapLevel;
    static inline PlayerData_Equips allEquips;
    static inline PlayerData_Items allItems;
    static inline PlayerData_Shops shops;
    static inline PlayerData_BattleAD battleAD;
    static inline int currentSelectedHeroID = 0;
    static inline int lookAdCount = 0;  // rewarded ads watched to the reward, ever
    static inline int currentSelectedMapID = 1;
    static inline bool isMonsterAttributeSwitch = false;  // monster numbers hidden on the cells
    static inline BattleAwardDatas cacheBattleAwardDatas;
    static inline PlayerData_Campsite campsite;
    static inline bool isNewPlayer = false;  // nothing was stored at start-up
    static inline std::map<int, std::shared_ptr<HeroLobbyData>> runtime_heroLobbyDatas;

    // The saved fields in declaration order, with their DefaultValue.
    static const std::vector<SaveField>& SaveFields();

    // Starting values of a new player: currencies, the free heroes, the free maps without a
    // predecessor, the first hero of the table selected.
    static void InitNewPlayerData();

    // Makes the lobby numbers of one owned hero (sharing its equipment list).
    using HeroLobbyBuilder = std::function<std::shared_ptr<HeroLobbyData>(const PlayerData_Hero&)>;
    static void SetHeroLobbyBuilder(HeroLobbyBuilder builder);
    static const HeroLobbyBuilder& CurrentHeroLobbyBuilder() { return heroLobbyBuilder_; }
    // Rebuilds the lobby numbers of every owned hero.
    static void InitRuntimeData();
    // The cached lobby numbers, built on first request for an owned hero; nullptr otherwise.
    static std::shared_ptr<HeroLobbyData> GetHeroLobbyData(int heroId);

    // Skill level of the skill at 1-based position `skill_Count` of a hero at level `heroLv`;
    // 0 when no row qualifies or the position is outside 1 to 5.
    static int GetSkillLv(int heroLv, int skill_Count);
    // Hero level at which that skill reaches `targetSkillLv`; -1 when no row matches.
    static int GetSkillLvNeedHeroLv(int heroLv, int skill_Count, int targetSkillLv);

    // Counts one more rewarded ad and returns the new count. Does not save.
    static int CacheLookAdSucceedNum();

    // Erases every entry of the preference store (sound and other settings too), in memory
    // only: the caller then runs InitPlayerData again, whose save writes the erasure and the new
    // player in one transaction, so a crash in between never leaves an empty or mixed store.
    static void ClearAllData();

  private:
    static inline HeroLobbyBuilder heroLobbyBuilder_;
};

}  // namespace lc
