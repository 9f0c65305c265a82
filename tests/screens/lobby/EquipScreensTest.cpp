/*
 * Plays through the equipment screens of the lobby: the bag with its type tabs, the details of a
 * piece, the enhancement screen and the bag's debug panel. Tests put pieces and stones into
 * PlayerData, open a screen by click or by name, run some frames so that it settles, and then
 * compare what is shown with the player's data. The screens hand over to one another: a hero's
 * slot opens the bag or the details, and the details lead to wearing, replacing or enhancing. A
 * change made straight in PlayerData shows up in the bag after UpdateShow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "HeroScreenSupport.h"
#include "core/LocalizationManager.h"
#include "core/MsgKey.h"
#include "core/scene/Util.h"
#include "debug/TestEquipListHelp.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "roles/HeroEquipment.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/EquipParamsUI.h"
#include "ui/lobby/EquipTypes.h"
#include "ui/lobby/LobbySprites.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/UIEquipInfo.h"
#include "ui/lobby/UIEquipIntensify.h"
#include "ui/lobby/UIEquipList.h"

namespace lc::test {
namespace {

// Helpers that turn the bag's contents into values easy to compare: ListedIds reads the slots as
// drawn, Stack reads the player's data behind them, and Feed names the frames of the materials on
// the enhancement screen.
class EquipScreensTest : public HeroScreenFixture {
  protected:
    static constexpr const char* kIntensify = "UIEquipIntensify/";
    UIEquipList* Bag() { return ui().GetUI<UIEquipList>(); }
    // The bag stack of a piece (added when missing).
    static PlayerData_Equip& Stack(int id, int star, int exp) {
        // Id, stars and experience together make a stack, so the same piece with one star more is
        // found as a different stack.
        for (PlayerData_Equip& e : PlayerData::allEquips.equips)
            if (e.equipID == id && e.starLv == star && e.starExp == exp) return e;
        PlayerData_Equip& e = PlayerData::allEquips.AddEquip(id, star, exp);
        // Adding counts one piece, so a stack made only to be looked at is set back to zero. A
        // test can then expect a count of 0 whether the stack was emptied or is gone.
        e.equipCount = 0;
        return e;
    }
    std::string SlotPath(const std::string& screen, const std::string& parent, size_t i) const {
        // The first slot has no number and the following ones count from 1: equipSlot,
        // equipSlot_1, equipSlot_2.
        return screen + parent + "/" + (i == 0 ? std::string("equipSlot") : "equipSlot_" + std::to_string(i));
    }
    std::string Feed(size_t i) const {
        return SlotPath(kIntensify, "view/consumablesBg/Scroll View/Viewport/equipSlotParent", i);
    }
    std::vector<int> ListedIds() {
        std::vector<int> ids;
        // SlotAt ends the walk by giving null past the last slot. Slots without a picture are
        // skipped, so spare frames do not count as listed.
        for (size_t i = 0; EquipSlot* s = Bag()->SlotAt(i); ++i) {
            if (!s->HasPicture()) continue;
            // Items are told from equipment by sign: a stack of item 1, the enhancement stone, is
            // listed as -1.
            ids.push_back(s->equipBaseUI->playerEquipData ? s->equipBaseUI->playerEquipData->equipID
                                                          : -s->equipBaseUI->playerItemData->itemID);
        }
        return ids;
    }
};

TEST_F(EquipScreensTest, BagListsByTypeAndKeepsAHerosOwnPiecesForThatHero) {
    PlayerData::allItems.AddItem(1, 12);
    for (int id : {101, 102, 103, 501, 511}) PlayerData::allEquips.AddEquip(id, 0, 0);
    Stack(104, 0, 0);  // an emptied stack is never listed
    OpenBag();
    ASSERT_NE(Bag(), nullptr);
    EXPECT_EQ(ListedIds(), (std::vector<int>{101, 102, 103, -1}));  // hero pieces kept out, the stones last
    EXPECT_FALSE(Shown(kBag + std::string("wearBar")));
    ClickAt(kBag + std::string("bottom/tabParent/tab3"));
    Frames(3);
    EXPECT_EQ(ListedIds(), (std::vector<int>{103}));  // type 3 only, no items
    // The stacks it leaves out leave no blank frames.
    EXPECT_TRUE(Shown(SlotPath(kBag, kBagSlots, 0)));
    EXPECT_FALSE(Shown(SlotPath(kBag, kBagSlots, 1)));
    // Hero 1's wear list of type 3 holds its own armour too.
    Bag()->UpdateShow({3, 1});
    // 501 belongs to hero 1 and joins the list once that hero is named; the general bag above left
    // it out.
    EXPECT_EQ(ListedIds(), (std::vector<int>{103, 501}));
    EXPECT_EQ(ConfigManager::Equips.At(501).heroId, 1);
}

// Every tab's name, mark and filter come from one table of the types the equipment table has:
// the tab named for a type lists exactly the pieces of that type.
TEST_F(EquipScreensTest, EachTypeTabIsNamedForWhatItLists) {
    std::set<int> types;
    // The types are gathered from the table itself, so a type added there without a tab fails
    // here.
    for (const auto& e : ConfigManager::Equips) types.insert(e.record->equipType);
    for (int type : types) EXPECT_NE(EquipTypes::Find(type), nullptr) << "type " << type << " has no tab";
    // One piece for each of six types, numbered 100 + type, so the tab of type 3 must list exactly
    // 103.
    for (int id : {101, 102, 103, 104, 105, 106}) PlayerData::allEquips.AddEquip(id, 0, 0);
    OpenBag();
    for (const EquipTypeInfo& info : EquipTypes::All()) {
        const std::string tab = kBag + std::string("bottom/tabParent/tab") + std::to_string(info.type);
        ASSERT_TRUE(Shown(tab)) << tab;
        EXPECT_EQ(TextAt(tab + "/label"), LocalizationManager::Instance().GetText(info.nameKey));
        EXPECT_EQ(Locate(tab + "/icon")->GetComponent<engine::Image>()->sprite,
                  EquipTypes::MarkSprite(info.type));
        ClickAt(tab);
        Frames(3);
        EXPECT_EQ(ListedIds(), (std::vector<int>{100 + info.type})) << tab;
    }
}

// The list grows by copying its first slot, picture and all; each copy draws its own piece
// (a copy once kept drawing into the first slot's picture and showed a stale one itself).
TEST_F(EquipScreensTest, SlotsCopiedAsTheBagGrowsEachDrawTheirOwnPiece) {
    // The bag starts with a single piece, which makes the first slot the filled one that the later
    // slots are copied from.
    PlayerData::allEquips.equips.clear();
    PlayerData::allItems.items.clear();
    PlayerData::allEquips.AddEquip(201, 0, 0);
    OpenBag();
    ASSERT_EQ(ListedIds(), (std::vector<int>{201}));
    for (int id : {202, 203}) PlayerData::allEquips.AddEquip(id, 0, 0);
    PlayerData::allItems.AddItem(1, 7);
    Bag()->UpdateShow({0});
    ASSERT_EQ(ListedIds(), (std::vector<int>{201, 202, 203, -1}));
    const std::vector<std::string> icons = {LobbySprites::Equip("201"), LobbySprites::Equip("202"),
                                            LobbySprites::Equip("203"), LobbySprites::Equip("qianghuashi")};
    // The expected pictures stand in slot order, with the stones after the equipment, so a slot
    // that draws another slot's piece fails by its index.
    for (size_t i = 0; i < icons.size(); ++i) {
        const std::string icon =
            SlotPath(kBag, kBagSlots, i) + "/equipPointOffset/equipBaseUI/equipMask/imgEquipIcon";
        ASSERT_NE(At(icon), nullptr) << icon;
        EXPECT_EQ(At(icon)->GetComponent<engine::Image>()->sprite, icons[i]) << "slot " << i;
    }
}

TEST_F(EquipScreensTest, AnEmptyBagSaysSoUntilAPieceArrives) {
    PlayerData::allEquips.equips.clear();
    PlayerData::allItems.items.clear();
    OpenBag();
    ASSERT_NE(Bag(), nullptr);
    const std::string hint = kBag + std::string("view/emptyHint");
    EXPECT_TRUE(Shown(hint));
    EXPECT_FALSE(Shown(SlotPath(kBag, "view/Scroll View/Viewport/equipSlotParent", 0)));
    EXPECT_EQ(TextAt(hint), LocalizationManager::Instance().GetText("equip_bag_empty"));
    PlayerData::allEquips.AddEquip(101, 0, 0);
    Bag()->UpdateShow({0});
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(ListedIds(), (std::vector<int>{101}));
    // The bag still holds 101 here, so the hint must come from the filter and not from an empty
    // bag.
    ClickAt(kBag + std::string("bottom/tabParent/tab2"));  // no piece of this type
    Frames(3);
    EXPECT_TRUE(Shown(hint));
    // The bag is not empty: the hint names the type that is.
    EXPECT_EQ(TextAt(hint),
              Util::LangText("equip_type_empty",
                             {LocalizationManager::Instance().GetText(EquipTypes::Find(2)->nameKey)}));
}

TEST_F(EquipScreensTest, EffectLinesMarkWhatTheStarsHaveNotOpened) {
    // The loop below relies on a piece of this quality having four effect lines.
    ASSERT_EQ(ConfigManager::Equips.At(401).quality, 4);
    // The middle value picks the format: 0 shows a rate, so 0.05 becomes +5.00%, and 1 shows a
    // plain number, so 45 stays +45. The flag says whether the line is open; a closed one gets the
    // coloured mark.
    EXPECT_EQ(EquipParamsUI::RowText({2, 0, 0.05f}, true),
              ConfigManager::Attributes.At(2).attributeName + ": +5.00%");
    EXPECT_EQ(EquipParamsUI::RowText({2, 1, 45}, false),
              ConfigManager::Attributes.At(2).attributeName + ": +45<color=#03D5E6>（未激活）</color>");
    // Attribute 77 gives an empty text instead of a line without a name.
    EXPECT_EQ(EquipParamsUI::RowText({77, 1, 45}, true), "");
    PlayerData_Equip& piece = PlayerData::allEquips.AddEquip(401, 0, 0);
    ui().Open("UIEquipInfo", {&piece, static_cast<int>(UIEquipInfo::ShowMode::EquipIntensifyOnly)});
    Frames(3);
    for (int row = 1; row <= 4; ++row) {
        const std::string path = "UIEquipInfo/view/equipParamsUI/ParamItem" + std::to_string(row);
        ASSERT_TRUE(Shown(path)) << row;
        EXPECT_EQ(TextAt(path).find("（未激活）") != std::string::npos, row > 1) << TextAt(path);
        int stars = 0;
        for (int s = 1; s <= 3; ++s) stars += Shown(path + "/stars/star" + std::to_string(s)) ? 1 : 0;
        EXPECT_EQ(stars, row - 1) << row;
    }
    EXPECT_TRUE(Shown("UIEquipInfo/view/opLayout/btnEquipIntensify"));
    EXPECT_FALSE(Shown("UIEquipInfo/view/opLayout/btnEquipWear"));
    EXPECT_FALSE(Shown("UIEquipInfo/view/opLayout/btnEquipStrip"));
    EXPECT_FALSE(Shown("UIEquipInfo/view/opLayout/btnEquipReplace"));
}

TEST_F(EquipScreensTest, AHeroSlotWearsFromTheBagAndTakesOffBackIntoIt) {
    // Two pieces of one stack, so that wearing one leaves a count of 1 and taking it off brings
    // back 2.
    PlayerData::allEquips.AddEquip(101, 0, 0);
    PlayerData::allEquips.AddEquip(101, 0, 0);
    // Read before anything is worn, as the base for the attack expected further down.
    const double bare = PlayerData::GetHeroLobbyData(1)->lastData.atk;
    OpenHeroes();
    ClickAt(Panel("equipPoints/slot1"));
    Frames(5);
    ASSERT_TRUE(Shown(kBag + std::string("wearBar/btnClose")));
    EXPECT_EQ(ListedIds(), (std::vector<int>{101}));
    ClickAt(SlotPath(kBag, kBagSlots, 0) + "/equipPointOffset/equipBaseUI");
    Frames(5);
    EXPECT_TRUE(Shown("UIEquipInfo/view/opLayout/btnEquipWear"));
    EXPECT_FALSE(Shown("UIEquipInfo/view/opLayout/btnEquipStrip"));
    ClickAt("UIEquipInfo/view/opLayout/btnEquipWear");
    Frames(5);
    EXPECT_FALSE(Shown("UIEquipInfo"));
    EXPECT_FALSE(Shown(kBag));
    ASSERT_EQ(PlayerData::allHero.GetHero(1)->heroEquips->size(), 1u);
    EXPECT_EQ(Stack(101, 0, 0).equipCount, 1);
    EXPECT_TRUE(Shown(Panel("equipPoints/slot1/equipPointOffset/equipBaseUI")));
    // Key 2 of the first effect is attack. The panel shows whole numbers, so the sum is cut to an
    // integer before it is compared.
    const double sword = ConfigManager::Equips.At(101).effect1->at(2);
    EXPECT_EQ(TextAt(Panel("textAtk")), "攻击：" + std::to_string(static_cast<int>(bare + sword)));
    // Worn: the slot opens the details to take it off.
    ClickAt(Panel("equipPoints/slot1"));
    Frames(5);
    EXPECT_TRUE(Shown("UIEquipInfo/view/opLayout/btnEquipStrip"));
    EXPECT_FALSE(Shown("UIEquipInfo/view/opLayout/btnEquipWear"));
    ClickAt("UIEquipInfo/view/opLayout/btnEquipStrip");
    Frames(5);
    EXPECT_TRUE(PlayerData::allHero.GetHero(1)->heroEquips->empty());
    EXPECT_EQ(Stack(101, 0, 0).equipCount, 2);
    EXPECT_FALSE(Shown(Panel("equipPoints/slot1/equipPointOffset/equipBaseUI")));
}

TEST_F(EquipScreensTest, AWornPieceIsReplacedInOneStepFromItsDetails) {
    PlayerData::allEquips.AddEquip(101, 0, 0);
    PlayerData::allEquips.AddEquip(201, 0, 0);
    // Worn without the screens, so the test begins at the filled slot. The stack of 101 is now
    // empty, which is why the bag offers 201 alone later.
    ASSERT_EQ(HeroEquipment::Wear(1, Stack(101, 0, 0)), WearResult::Worn);
    OpenHeroes();
    ClickAt(Panel("equipPoints/slot1"));
    Frames(5);
    EXPECT_TRUE(Shown("UIEquipInfo/view/opLayout/btnEquipStrip"));
    ASSERT_TRUE(Shown("UIEquipInfo/view/opLayout/btnEquipReplace"));
    ClickAt("UIEquipInfo/view/opLayout/btnEquipReplace");
    Frames(5);
    EXPECT_FALSE(Shown("UIEquipInfo"));
    ASSERT_TRUE(Shown(kBag + std::string("wearBar/btnClose")));
    EXPECT_EQ(ListedIds(), (std::vector<int>{201}));
    ASSERT_EQ(PlayerData::allHero.GetHero(1)->heroEquips->size(), 1u);  // still worn while choosing
    ClickAt(SlotPath(kBag, kBagSlots, 0) + "/equipPointOffset/equipBaseUI");
    Frames(5);
    EXPECT_FALSE(Shown("UIEquipInfo/view/opLayout/btnEquipReplace"));
    ClickAt("UIEquipInfo/view/opLayout/btnEquipWear");
    Frames(5);
    EXPECT_FALSE(Shown(kBag));
    const auto& worn = *PlayerData::allHero.GetHero(1)->heroEquips;
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn.front().equipID, 201);
    // The replaced piece went back into the bag and the new one left it; nothing is lost or
    // doubled by the swap.
    EXPECT_EQ(Stack(101, 0, 0).equipCount, 1);
    EXPECT_EQ(Stack(201, 0, 0).equipCount, 0);
    EXPECT_TRUE(Shown(Panel("equipPoints/slot1/equipPointOffset/equipBaseUI")));
}

TEST_F(EquipScreensTest, TheDebugPanelHoldsEveryBagHookAndAddsAnyPiece) {
    // The mode is set before the bag opens, because the debug tools take themselves out in another
    // mode as they are created.
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    const std::string panel = kBag + std::string("debugPanel/");
    OpenBag();
    EXPECT_FALSE(Shown(panel));
    ClickAt(kBag + std::string("view/debugTools/btnDebug"));
    Frames(3);
    ASSERT_TRUE(Shown(panel));
    auto* help = Locate(panel)->GetComponent<TestEquipListHelp>();
    ASSERT_NE(help, nullptr);
    ASSERT_GE(help->itemAry->Count(), TestEquipListHelp::kMinRows);
    size_t rows = 0;
    // The list can hold more rows than there are pieces, so the active ones are counted and must
    // match the table.
    for (const auto& row : help->itemAry->items) rows += row->gameObject->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(rows, ConfigManager::Equips.size());
    // Rows count from 0, so equipItem_1 is the second entry of the table, piece 102.
    EXPECT_EQ(TextAt(panel + "equips/paramParent/equipItem_1/textName"),
              ConfigManager::Equips.At(102).equipName);
    ClickAt(panel + "equips/paramParent/equipItem_1");
    Frames(2);
    EXPECT_EQ(Stack(102, 0, 0).equipCount, 1);
    EXPECT_EQ(ListedIds(), (std::vector<int>{102}));

    struct Hook {
        const char* button;
        std::function<void()> check;
    };
    // The order is part of the test, as the hooks work on the same data one after another.
    // Clearing comes first, the next hook adds one of each piece, the third raises 101 from 1 to
    // 2, then stones are added, and the save at the end must hold what they left.
    const Hook hooks[] = {
        {"btnTestClearAllEquip", [] { EXPECT_TRUE(PlayerData::allEquips.equips.empty()); }},
        {"btnTestGetAllEquip",
         [] { EXPECT_EQ(PlayerData::allEquips.equips.size(), ConfigManager::Equips.size()); }},
        {"btnTestAddEquip", [] { EXPECT_EQ(Stack(101, 0, 0).equipCount, 2); }},
        {"btnTestAddItem", [] { EXPECT_EQ(PlayerData::allItems.items.front().itemCount, 10); }},
        {"btnTestSaveData",
         [] {
             // Piece 406 came in with the hook that adds one of each, so finding it in the stored
             // text shows that the save wrote the present bag.
             EXPECT_NE(engine::PrefsStore::Instance().GetString("save_allEquips", "").find("\"equipID\":406"),
                       std::string::npos);
         }},
    };
    for (const Hook& hook : hooks) {
        SCOPED_TRACE(hook.button);
        ClickAt(panel + "hooks/" + hook.button);
        Frames(2);
        hook.check();
    }
    // Refresh shows what changed behind the bag's back.
    PlayerData::allEquips.ClearAllEquips();
    // The data is changed without telling the bag, so the list is out of date until the refresh
    // hook is clicked.
    PlayerData::allEquips.AddEquip(103, 0, 0);
    ClickAt(panel + "hooks/btnTestUpdateShow");
    Frames(2);
    EXPECT_EQ(ListedIds(), (std::vector<int>{103, -1}));  // and the stones added above
    ClickAt(panel + "btnClose");
    Frames(2);
    EXPECT_FALSE(Shown(panel));
}

TEST_F(EquipScreensTest, TheDebugPanelRemovesItselfOutsideDebug) {
    GameSettings::Instance().Mode = RuntimeMode::Release;
    OpenBag();
    Frames(2);
    EXPECT_FALSE(Shown(kBag + std::string("view/debugTools")));
    // Even shown by force, the panel takes itself out as it is created.
    Locate(kBag + std::string("debugPanel"))->SetActive(true);
    Frames(2);
    // The panel must be gone from the tree, not merely hidden, so even a lookup that finds hidden
    // objects gives null.
    EXPECT_EQ(Locate(kBag + std::string("debugPanel")), nullptr);
}

TEST_F(EquipScreensTest, WorkedExampleOnTheEnhancementScreen) {
    // The costs of the first star are fixed here, so the sums below do not move with the shipped
    // table: 100 experience for the star, and 2 coins and 0.05 diamonds for each point fed.
    EditRecord(ConfigManager::EquipStars, 0, [](Configs::EquipStar& s) {
        s.upgradeCostEquipExp = 100;
        s.upgradeCostCoinRate = 2;
        s.upgradeCostDiamondRate = 0.05f;
    });
    ASSERT_EQ(ConfigManager::Items.At(1).param, 10);
    // A stone and a piece of 102 are each worth 10 experience, which the sums below count on.
    ASSERT_EQ(ConfigManager::EquipQualitys.At(ConfigManager::Equips.At(102).quality).baseEquipExp, 10);
    PlayerData::allItems.AddItem(1, 5);
    PlayerData::allEquips.AddEquip(102, 0, 0);
    PlayerData::allEquips.AddEquip(102, 0, 0);
    PlayerData_Equip& target = PlayerData::allEquips.AddEquip(101, 0, 30);
    OpenBag();
    ui().Open("UIEquipInfo", {&target, static_cast<int>(UIEquipInfo::ShowMode::EquipIntensifyOnly)});
    Frames(3);
    ClickAt("UIEquipInfo/view/opLayout/btnEquipIntensify");
    Frames(5);
    EXPECT_FALSE(Shown("UIEquipInfo"));
    EXPECT_EQ(TextAt(kIntensify + std::string("view/starExpBg/textEquipCurrentStarLv")), "当前等级：0");
    EXPECT_EQ(TextAt(kIntensify + std::string("view/starExpBg/textEquipNextStarLv")), "下一级：1");
    // The stones come first and the two pieces of 102 share the second frame. The target itself is
    // not offered as material, so there is no third.
    EXPECT_EQ(TextAt(Feed(0) + "/textEquipCount"), "0/5");
    EXPECT_TRUE(Shown(Feed(1)));
    EXPECT_FALSE(Shown(Feed(2))) << "a blank frame after the two consumables";
    Hold(Feed(0), 0.25);  // steps of 1, 2, 2 stones
    Hold(Feed(1), 0.15);  // two pieces
    EXPECT_EQ(TextAt(Feed(0) + "/textEquipCount"), "5/5");
    EXPECT_EQ(ColorAt(Feed(0) + "/textEquipCount"), LobbyStyle::kChosen);
    EXPECT_EQ(TextAt(kIntensify + std::string("view/textConsumablesExp")),
              "材料提供经验：70,金币：20,钻石：2");
    // Five stones and two pieces give 70 experience, which costs 140 coins; the materials bring 20
    // of their own, leaving 120. For diamonds, 70 x 0.05 is 3.5, less the 2 brought in, shown and
    // charged as 1.
    EXPECT_EQ(TextAt(kIntensify + std::string("view/costLayout/textCoin")), "-120");
    EXPECT_EQ(TextAt(kIntensify + std::string("view/costLayout/textDiamond")), "-1");
    EXPECT_EQ(TextAt(kIntensify + std::string("view/costLayout/textExp")), "0");
    // The 30 the piece had and the 70 fed make exactly 100, so it gains its star with no
    // experience left over and no stones are given back.
    EXPECT_EQ(TextAt(kIntensify + std::string("view/starExpBg/textEquipExp")), "(30+70)/100");
    ClickAt(kIntensify + std::string("view/opLayout/btnEquipIntensify"));
    Frames(5);
    EXPECT_NE(PromptText().find("强化成功，多余经验返还为强化石:0个！"), std::string::npos) << PromptText();
    EXPECT_EQ(PlayerData::coin.value, 100000 - 120);
    EXPECT_EQ(PlayerData::diamond.value, 10000 - 1);
    // The target is read again from the screen, because stars and experience, which tell stacks
    // apart, have just changed.
    const PlayerData_Equip* now = ui().GetUI<UIEquipIntensify>()->intensify.Target();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->equipID, 101);
    EXPECT_EQ(now->starLv, 1);
    EXPECT_EQ(now->starExp, 0);
    EXPECT_EQ(TextAt(kIntensify + std::string("view/starExpBg/textEquipCurrentStarLv")), "当前等级：1");
    // Quality 1 stops at one star: capped, nothing offered.
    EXPECT_EQ(TextAt(kIntensify + std::string("view/starExpBg/textEquipNextStarLv")),
              "<color=yellow>【已满级】</color>");
    EXPECT_FALSE(Shown(kIntensify + std::string("view/opLayout/btnEquipIntensify")));
    EXPECT_FALSE(Shown(Feed(0)));
    // Closing tells the bag, which lists the new piece.
    ClickAt(kIntensify + std::string("MainTop/btnClose"));
    Frames(3);
    // The stones and both pieces of 102 were used up, so nothing but the enhanced piece is left to
    // list.
    EXPECT_EQ(ListedIds(), (std::vector<int>{101}));
}

TEST_F(EquipScreensTest, FeedingABetterPieceAsksFirst) {
    PlayerData::allItems.AddItem(1, 50);
    PlayerData::allEquips.AddEquip(101, 1, 0);  // the same piece with a star more
    PlayerData_Equip& target = PlayerData::allEquips.AddEquip(101, 0, 0);
    ui().Open("UIEquipIntensify", {&target, static_cast<int>(IntensifyTargetType::EqupList)});
    Frames(3);
    // The stones fill the first frame, so the starred piece is in the second. A short hold picks
    // one, and there is just one to pick.
    Hold(Feed(1), 0.05);
    ASSERT_EQ(TextAt(Feed(1) + "/textEquipCount"), "1/1");
    ClickAt(kIntensify + std::string("view/opLayout/btnEquipIntensify"));
    Frames(3);
    ASSERT_TRUE(Shown("UIPromptBool"));
    EXPECT_EQ(TextAt("UIPromptBool/bg/textInfo"), "所选材料中有1件装备比强化目标更好，确定要消耗它们吗？");
    ClickAt("UIPromptBool/bg/btnCancel");
    Frames(3);
    EXPECT_EQ(Stack(101, 1, 0).equipCount, 1) << "cancelled: nothing used";
    EXPECT_EQ(ui().GetUI<UIEquipIntensify>()->intensify.Target()->starLv, 0);
    // Nothing is held again before this click: cancelling keeps the chosen materials, so the same
    // question comes back and can be confirmed.
    ClickAt(kIntensify + std::string("view/opLayout/btnEquipIntensify"));
    Frames(3);
    ClickAt("UIPromptBool/bg/btnConfirm");
    Frames(3);
    EXPECT_NE(PromptText().find("强化成功"), std::string::npos) << "confirmed: the starred piece is fed";
}

TEST_F(EquipScreensTest, ConfirmRefusalsAndResetChangeNothing) {
    PlayerData::allItems.AddItem(1, 50);
    PlayerData_Equip& target = PlayerData::allEquips.AddEquip(101, 0, 0);
    ui().Open("UIEquipIntensify", {&target, static_cast<int>(IntensifyTargetType::EqupList)});
    Frames(3);
    // Nothing is chosen yet, so the button must refuse with the hint to hold a material.
    ClickAt(kIntensify + std::string("view/opLayout/btnEquipIntensify"));
    Frames(3);
    EXPECT_NE(PromptText().find("请长按材料或装备增加强化经验！"), std::string::npos);
    Hold(Feed(0), 0.45);  // 1 + 2 + 2 + 3 + 3
    EXPECT_EQ(TextAt(Feed(0) + "/textEquipCount"), "11/50");
    // The coins are taken away after the stones were chosen, and the message makes the open screen
    // colour its price anew.
    Purse(0, 5, 10000);
    Msg::UpdateTopAssetUI.Broadcast();
    Frames(1);
    EXPECT_EQ(ColorAt(kIntensify + std::string("view/costLayout/textCoin")), LobbyStyle::kRefusal);
    ClickAt(kIntensify + std::string("view/opLayout/btnEquipIntensify"));
    Frames(3);
    EXPECT_NE(PromptText().find("金币不足"), std::string::npos);
    // Choosing stones does not take them from the bag; they would be spent at a successful
    // confirm, so the refusal leaves all 50.
    EXPECT_EQ(PlayerData::allItems.items.front().itemCount, 50);
    ClickAt(kIntensify + std::string("view/opLayout/btnReset"));
    Frames(3);
    EXPECT_EQ(TextAt(Feed(0) + "/textEquipCount"), "0/50");
    EXPECT_NE(PromptText().find("重置强化材料数量成功"), std::string::npos);
}

// Unlock, level up, wear and enhance on the screens; what they saved reads back equal.
TEST_F(EquipScreensTest, EverySpendingIsStoredAtItsCommitPoint) {
    PlayerData::allItems.AddItem(1, 20);
    PlayerData::allEquips.AddEquip(102, 0, 0);
    OpenHeroes();
    ClickAt(Card(2));
    Frames(20);
    ClickAt(Panel("btnUnlock"));
    Frames(10);
    ClickAt("UIPromptBool/bg/btnConfirm");
    Frames(20);
    // A hold this short buys a single level, which the hero's level of 2 confirms below.
    Hold(Panel("btnUpgrade"), 0.1);
    ClickAt(Panel("equipPoints/slot2"));
    Frames(5);
    ClickAt(SlotPath(kBag, kBagSlots, 0) + "/equipPointOffset/equipBaseUI");
    Frames(5);
    ClickAt("UIEquipInfo/view/opLayout/btnEquipWear");
    Frames(5);
    // The slot is filled now, so the same click that opened the bag before opens the details of
    // the worn piece.
    ClickAt(Panel("equipPoints/slot2"));
    Frames(5);
    ClickAt("UIEquipInfo/view/opLayout/btnEquipIntensify");
    Frames(5);
    // One stone is worth 10 experience, the amount expected on the worn piece below. The
    // enhancement therefore reaches the piece on the hero, not one in the bag.
    Hold(Feed(0), 0.1);
    ClickAt(kIntensify + std::string("view/opLayout/btnEquipIntensify"));
    Frames(5);
    const PlayerData_Hero* hero = PlayerData::allHero.GetHero(2);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroLv, 2);
    ASSERT_EQ(hero->heroEquips->size(), 1u);
    EXPECT_EQ(hero->heroEquips->front().starExp, 10);
    // Copies of the live data are kept, and the live data is then blanked, so whatever matches
    // after loading was read back from the store.
    const auto heroes = PlayerData::allHero;
    const auto equips = PlayerData::allEquips;
    const auto items = PlayerData::allItems;
    const auto coin = PlayerData::coin, exp = PlayerData::exp, diamond = PlayerData::diamond;
    PlayerData::allHero = {};
    PlayerData::allEquips = {};
    PlayerData::allItems = {};
    PlayerData::coin = PlayerData::exp = PlayerData::diamond = PlayerData_Currency{};
    // The test calls no save of its own: loading can give equal values only if the screens stored
    // the unlock, the level, the wearing and the enhancement as they happened.
    ASSERT_TRUE(PlayerData::Load());
    EXPECT_EQ(PlayerData::allHero, heroes);
    EXPECT_EQ(PlayerData::allEquips, equips);
    EXPECT_EQ(PlayerData::allItems, items);
    EXPECT_EQ(PlayerData::coin, coin);
    EXPECT_EQ(PlayerData::exp, exp);
    EXPECT_EQ(PlayerData::diamond, diamond);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 2);
}

}  // namespace
}  // namespace lc::test
