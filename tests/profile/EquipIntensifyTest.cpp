#include "profile/EquipIntensify.h"

#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "profile/PlayerData.h"

namespace lc {
namespace {

// Star 0 needs 100 experience (2 coins and 0.05 diamonds per point), star 1 needs 250; stones
// give 10; equipment 201 and 202 are quality 1 (10 experience a piece, 2 stars), 203 is a
// quality whose maxStar is 0.
class EquipIntensifyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ConfigManager::ClearAll();
        AddQuality(1, 2, 10);
        AddQuality(2, 0, 30);
        AddStar(0, 100, 2, 0.05f);
        AddStar(1, 250, 3, 0.12f);
        AddStar(2, 0, 0, 0);
        AddEquip(201, 1);
        AddEquip(202, 1);
        AddEquip(203, 2);
        Configs::Item stone;
        stone.itemId = 1;
        stone.param = 10;
        ConfigManager::Items.Add(1, stone);
        PlayerData::allEquips = {};
        PlayerData::allItems = {};
        PlayerData::allHero = {};
        PlayerData::coin.value = 1000;
        PlayerData::diamond.value = 100;
    }
    void TearDown() override { ConfigManager::ClearAll(); }

    static void AddQuality(int q, int maxStar, int baseExp) {
        ConfigManager::EquipQualitys.Add(q, Configs::EquipQuality{q, "", maxStar, baseExp});
    }
    static void AddStar(int lv, int need, float coinRate, float diamondRate) {
        ConfigManager::EquipStars.Add(lv, Configs::EquipStar{lv, 0, need, coinRate, diamondRate});
    }
    static void AddEquip(int id, int quality) {
        Configs::Equip e;
        e.equipId = id;
        e.equipType = 1;
        e.quality = quality;
        ConfigManager::Equips.Add(id, e);
    }
    static PlayerData_Equip& Stack(int id, int star, int exp, int count) {
        for (int i = 0; i < count; ++i) PlayerData::allEquips.AddEquip(id, star, exp);
        for (PlayerData_Equip& e : PlayerData::allEquips.equips)
            if (e.equipID == id && e.starLv == star && e.starExp == exp) return e;
        throw std::logic_error("no stack");
    }
    static int Stones() {
        for (const PlayerData_Item& i : PlayerData::allItems.items)
            if (i.itemID == 1) return i.itemCount;
        return -1;
    }
    // The entry of a bag equipment stack or of the stones.
    static std::size_t EntryOf(EquipIntensify& e, int equipId, int star = 0) {
        const auto& entries = e.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (equipId == 0 && entries[i].itemData()) return i;
            if (const PlayerData_Equip* p = entries[i].equipData();
                p && p->equipID == equipId && p->starLv == star)
                return i;
        }
        ADD_FAILURE() << "no entry for " << equipId;
        return 0;
    }
};

TEST_F(EquipIntensifyTest, ChosenPiecesBetterThanTheTargetAreCounted) {
    PlayerData::allItems.AddItem(1, 5);
    Stack(202, 0, 0, 2);  // as good
    Stack(202, 1, 0, 1);  // one star more
    Stack(203, 0, 0, 3);  // a higher quality
    PlayerData_Equip& target = Stack(201, 0, 0, 1);
    EquipIntensify e;
    e.SetTarget(target, IntensifyTargetType::EqupList);
    e.SetChosen(EntryOf(e, 0), 5);
    e.SetChosen(EntryOf(e, 202), 2);
    EXPECT_EQ(e.ChosenBetterPieces(), 0) << "stones and pieces as good as the target";
    e.SetChosen(EntryOf(e, 202, 1), 1);
    EXPECT_EQ(e.ChosenBetterPieces(), 1);
    e.SetChosen(EntryOf(e, 203), 2);
    EXPECT_EQ(e.ChosenBetterPieces(), 3);
    e.SetChosen(EntryOf(e, 203), 0);
    EXPECT_EQ(e.ChosenBetterPieces(), 1) << "only what is chosen counts";
}

TEST_F(EquipIntensifyTest, WorkedExampleGainsOneStarAndPaysTheBalance) {
    PlayerData::allItems.AddItem(1, 5);
    Stack(202, 0, 0, 2);
    PlayerData_Equip& target = Stack(201, 0, 30, 1);
    EquipIntensify e;
    e.SetTarget(target, IntensifyTargetType::EqupList);
    ASSERT_EQ(e.Entries().size(), 2u);  // the stones and the two pieces; the lone target is not offered
    e.SetChosen(EntryOf(e, 0), 5);
    e.SetChosen(EntryOf(e, 202), 2);
    const IntensifyTotals& t = e.Totals();
    EXPECT_EQ(t.sumConsumablesExp, 70);
    EXPECT_EQ(t.sumConsumablesCoin, 20);
    EXPECT_EQ(t.sumConsumablesDiamond, 2);
    EXPECT_FLOAT_EQ(t.previewExp, 100);
    EXPECT_EQ(t.currentUseExp, 70);
    EXPECT_EQ(t.lastCostOrGetCoin, -120);
    EXPECT_EQ(t.lastCostOrGetDiamond, -1);  // 2 - 3.5 = -1.5 truncated
    const IntensifyOutcome out = e.Confirm();
    EXPECT_EQ(out.result, IntensifyResult::StarGained);
    EXPECT_EQ(out.returnedStones, 0);
    EXPECT_EQ(PlayerData::coin.value, 880);
    EXPECT_EQ(PlayerData::diamond.value, 99);
    EXPECT_EQ(Stones(), 0);
    ASSERT_NE(e.Target(), nullptr);
    EXPECT_EQ(e.Target()->equipID, 201);
    EXPECT_EQ(e.Target()->starLv, 1);
    EXPECT_EQ(e.Target()->starExp, 0);
    EXPECT_EQ(e.Target()->equipCount, 1);
    EXPECT_EQ(Stack(202, 0, 0, 0).equipCount, 0);
    EXPECT_EQ(Stack(201, 0, 30, 0).equipCount, 0);
    EXPECT_EQ(e.Totals().sumConsumablesExp, 0);  // the choice is cleared
}

TEST_F(EquipIntensifyTest, HeldStoneSlotAddsGrowingSteps) {
    struct Case {
        int stones, steps, chosen;
    };
    for (const Case c : {Case{50, 5, 11}, Case{50, 1, 1}, Case{50, 3, 5}, Case{7, 5, 7}}) {
        SetUp();
        PlayerData::allItems.AddItem(1, c.stones);
        PlayerData_Equip target(201, 1, 0, 0, 1);
        EquipIntensify e;
        e.SetTarget(target, IntensifyTargetType::HeroEquip);
        int chosen = 0;
        for (int s = 0; s < c.steps; ++s) chosen = e.FeedStep(EntryOf(e, 0));
        EXPECT_EQ(chosen, c.chosen) << c.stones << " stones, " << c.steps << " steps";
        e.ReleaseFeed();
        EXPECT_EQ(e.FeedStep(EntryOf(e, 0)), std::min(c.stones, c.chosen + 1)) << "a new hold starts at +1";
    }
}

TEST_F(EquipIntensifyTest, HowManyOfAStackCanBeChosen) {
    Stack(202, 0, 0, 4);
    Stack(202, 2, 15, 3);
    PlayerData_Equip& target = Stack(201, 0, 0, 3);
    EquipIntensify e;
    e.SetTarget(target, IntensifyTargetType::EqupList);
    struct Case {
        int id, star, max;
    };
    for (const Case c : {Case{201, 0, 2}, Case{202, 0, 4}, Case{202, 2, 1}}) {
        const std::size_t i = EntryOf(e, c.id, c.star);
        EXPECT_EQ(e.MaxUse(e.Entries()[i]), c.max) << c.id << " star " << c.star;
        EXPECT_EQ(e.SetChosen(i, 99), c.max);
    }
    // A starred piece brings the stars below its level and its own experience.
    EXPECT_EQ(EquipIntensify::PieceExp(Stack(202, 2, 15, 0), 1), 10 + 100 + 250 + 15);
    EXPECT_EQ(EquipIntensify::PieceExp(PlayerData_Equip(202, 1, 0, 15, 1), 3),
              30);  // star 0: its experience is not counted
}

TEST_F(EquipIntensifyTest, SurplusIsPaidBackAsCurrencyAndStones) {
    Stack(202, 1, 200, 1);  // 10 + 100 + 200 = 310 experience
    PlayerData_Equip worn(201, 1, 0, 0, 1);
    EquipIntensify e;
    e.SetTarget(worn, IntensifyTargetType::HeroEquip);
    e.SetChosen(EntryOf(e, 202, 1), 1);
    EXPECT_EQ(e.Totals().currentUseExp, 100);
    EXPECT_EQ(e.Totals().lastCostOrGetCoin, 110);    // 310 - 2 x 100
    EXPECT_EQ(e.Totals().lastCostOrGetDiamond, 26);  // 31 - 5
    const IntensifyOutcome out = e.Confirm();
    EXPECT_EQ(out.result, IntensifyResult::StarGained);
    EXPECT_EQ(out.returnedStones, 21);
    EXPECT_EQ(Stones(), 21);
    EXPECT_EQ(PlayerData::coin.value, 1110);
    EXPECT_EQ(PlayerData::diamond.value, 126);
    EXPECT_EQ(worn.starLv, 1);  // one star per confirm, however much was fed
    EXPECT_EQ(worn.starExp, 0);
}

TEST_F(EquipIntensifyTest, ExperienceBelowTheStarStaysOnThePiece) {
    PlayerData::allItems.AddItem(1, 20);
    PlayerData_Equip& stack = Stack(201, 0, 10, 3);
    EquipIntensify e;
    e.SetTarget(stack, IntensifyTargetType::EqupList);
    e.SetChosen(EntryOf(e, 0), 4);
    e.SetChosen(EntryOf(e, 201), 1);  // a spare piece of its own stack
    EXPECT_EQ(e.Totals().sumConsumablesExp, 50);
    EXPECT_EQ(e.Totals().lastCostOrGetCoin, 10 - 100);
    EXPECT_EQ(e.Confirm().result, IntensifyResult::Fed);
    // One piece leaves the stack with the experience; the fed spare is gone.
    EXPECT_EQ(Stack(201, 0, 10, 0).equipCount, 1);
    EXPECT_EQ(e.Target()->starExp, 60);
    EXPECT_EQ(e.Target()->equipCount, 1);
    EXPECT_EQ(Stones(), 16);
    EXPECT_EQ(PlayerData::coin.value, 910);
    // The lone piece now grows in place.
    e.SetChosen(EntryOf(e, 0), 1);
    EXPECT_EQ(e.Confirm().result, IntensifyResult::Fed);
    EXPECT_EQ(e.Target()->starExp, 70);
    EXPECT_EQ(PlayerData::allEquips.equips.size(), 2u);
}

TEST_F(EquipIntensifyTest, RefusalsAndCapsTouchNothing) {
    PlayerData::allItems.AddItem(1, 20);
    PlayerData_Equip worn(201, 1, 0, 0, 1);
    EquipIntensify e;
    e.SetTarget(worn, IntensifyTargetType::HeroEquip);
    EXPECT_EQ(e.Confirm().result, IntensifyResult::NothingChosen);
    e.SetChosen(EntryOf(e, 0), 10);  // 100 experience: 200 coins, 5 diamonds
    PlayerData::coin.value = 199;
    EXPECT_EQ(e.Confirm().result, IntensifyResult::NotEnoughCoin);
    PlayerData::coin.value = 200;
    PlayerData::diamond.value = 4;
    EXPECT_EQ(e.Confirm().result, IntensifyResult::NotEnoughDiamond);
    EXPECT_EQ(Stones(), 20);
    EXPECT_EQ(worn.starLv, 0);
    EXPECT_EQ(PlayerData::coin.value, 200);
    // Capped: no consumables offered.
    for (PlayerData_Equip capped : {PlayerData_Equip(203, 1, 0, 0, 1), PlayerData_Equip(201, 1, 2, 0, 1),
                                    PlayerData_Equip(201, 1, 7, 0, 1)}) {
        e.SetTarget(capped, IntensifyTargetType::HeroEquip);
        EXPECT_TRUE(e.IsCapped()) << capped.equipID << " star " << capped.starLv;
        EXPECT_TRUE(e.Entries().empty());
    }
}

}  // namespace
}  // namespace lc
