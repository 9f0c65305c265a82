// Floating texts and loot flights on the real battle screen.
#include <cmath>

#include "BoardTestWorld.h"
#include "battle/combat/actors/BattleActorHero.h"
#include "battle/combat/actors/FightEvents.h"
#include "core/MsgKey.h"
#include "ui/battle/KillMonsterAwardAnms.h"
#include "ui/battle/TextShow2D.h"

namespace lc::test {
namespace {

// Fixture for the floating texts and the loot flights. Its helpers look the widgets up below the
// battle screen on each call, so they can be used only after Open().
class FightFeedbackTest : public BoardTestWorld {
  protected:
    TextShow2D* texts() { return battle->GetNode()->Find<TextShow2D>("TextShow2D"); }
    KillMonsterAwardAnms* loot() {
        return battle->GetNode()->Find<KillMonsterAwardAnms>("KillMonsterAwardAnms");
    }
    engine::Node* lootNode(const std::string& path) {
        return battle->GetNode()->Find("KillMonsterAwardAnms/" + path);
    }

    // The texts of that style shown now (a style's copies are named after its template).
    std::vector<engine::Node*> Shown(const std::string& style) {
        std::vector<engine::Node*> out;
        engine::Node* root = texts()->GetNode();
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            engine::Node* n = root->Child(i);
            auto* t = n->GetComponent<engine::Text>();
            // A search from position 0 that returns 0 means the name starts with the style and an
            // underscore, which leaves the template itself out. Copies without text or inactive
            // ones are not counted.
            if (n->Name().rfind(style + "_", 0) == 0 && t && !t->text.empty() && n->ActiveInHierarchy())
                out.push_back(n);
        }
        return out;
    }
    // With any number of texts but one it returns a marker such as "<2 texts>", which equals no
    // expected text, so a failed comparison prints the count.
    std::string OnlyText(const std::string& style) {
        auto shown = Shown(style);
        return shown.size() == 1 ? shown[0]->GetComponent<engine::Text>()->text
                                 : "<" + std::to_string(shown.size()) + " texts>";
    }
    // Both fighters survive long: a real fight keeps sending texts.
    void StartLongFight(double heroCrit) {
        // Runs after Open(), whose weakened monster would die at the first hit. An attack of 5 in
        // place of 0.01 makes the hero take visible damage too.
        for (BaseEnemyData* d :
             {&Cell(0, 0)->enemyData->lastEnemyData, &Cell(0, 0)->enemyData->cacheLastEnemyData}) {
            d->HP = d->HPMax = 1e9;
            d->atk = 5;
        }
        DragThrough({{0, 0}});
        StepSeconds(0.5);
        auto* pk = battle->battlePlayPK;
        // The bonus goes into the level data and the two updates carry it into the battle data. HP
        // is written last, directly into the result, so neither update can change it afterwards.
        pk->heroBattleData->levelGetRoleData.HPMax = 1e9;
        pk->heroBattleData->levelGetRoleData.crit = heroCrit;
        pk->heroBattleData->UpdateLevelRoleData();
        pk->heroBattleData->UpdateBattleRoleData(false);
        pk->heroBattleData->battleLastRoleData.HP = 1e9;
    }
};

TEST_F(FightFeedbackTest, EachEventShowsItsStyleAndTheTextRisesThenReturnsToItsPool) {
    Open();
    struct Case {
        bool number;
        double value;
        std::string word;
        int style;
        std::string styleName;
        std::string text;
    };
    // Style 0 is damage, 1 critical, 2 heal and 3 status. A positive number gets a plus sign, so
    // 7.5 reads "+7.5", while zero has none.
    const std::vector<Case> cases = {
        {true, -30.0, "", 1, "textCritical", "-30.0"}, {true, -12.5, "", 0, "textDamage", "-12.5"},
        {true, 7.5, "", 2, "textHeal", "+7.5"},        {true, 0.0, "", 0, "textDamage", "0.0"},
        {false, 0, "眩晕", 3, "textStatus", "眩晕"},
    };
    const engine::Vec2 at{300.0f, 500.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.number)
            Msg::ShowNumberText.Broadcast(at, c.value, c.style);
        else
            Msg::ShowStringText.Broadcast(at, c.word, c.style);
        ASSERT_EQ(OnlyText(c.styleName), c.text);
        engine::Node* n = Shown(c.styleName)[0];
        const engine::Vec2 start = n->Rect().WorldPosition();
        EXPECT_NEAR(start.y, at.y, 0.5f);
        EXPECT_LE(std::fabs(start.x - at.x), 64.0f);  // the sideways spread
        // At half of the 128 px after 0.3 seconds, the full rise takes about 0.6, so the further
        // 0.35 seconds lead past its end.
        StepSeconds(0.3);
        EXPECT_NEAR(n->Rect().WorldPosition().y, at.y + 64.0f, 4.0f);  // halfway up the 128 px rise
        StepSeconds(0.35);
        EXPECT_TRUE(Shown(c.styleName).empty());
        EXPECT_EQ(n->Rect().LocalScale().x, 0.0f);
        // The cases -12.5 and 0.0 share style 0, and after the second there is still one idle
        // copy, because it reused the widget of the first.
        EXPECT_EQ(texts()->IdleCount(c.style), 1u);
    }
    // A second text of a style reuses the idle one.
    const size_t made = texts()->CreatedCount();
    Msg::ShowNumberText.Broadcast(at, -3.0, 0);
    EXPECT_EQ(texts()->CreatedCount(), made);
    EXPECT_EQ(texts()->IdleCount(0), 0u);
    // Styles the template lacks show nothing.
    for (int style : {4, 9, -1}) Msg::ShowStringText.Broadcast(at, std::string("暴怒"), style);
    EXPECT_EQ(texts()->CreatedCount(), made);
}

TEST_F(FightFeedbackTest, TextsStartedTogetherAtOneFighterRiseApart) {
    Open();
    const engine::Vec2 at{300.0f, 500.0f};
    // Four styles are sent to the same point in the same frame, the case in which they would cover
    // one another.
    Msg::ShowNumberText.Broadcast(at, -8.2, 0);
    Msg::ShowNumberText.Broadcast(at, 0.2, 2);
    Msg::ShowNumberText.Broadcast(at, -53.0, 1);
    Msg::ShowStringText.Broadcast(at, std::string("眩晕"), 3);
    // Builds each box around the text's position as its centre, using the preferred size. A style
    // not shown exactly once is skipped, which the count of four then reports.
    auto boxes = [this] {
        std::vector<engine::Rect> out;
        for (const char* style : {"textDamage", "textHeal", "textCritical", "textStatus"}) {
            auto shown = Shown(style);
            if (shown.size() != 1) continue;
            const engine::Vec2 size = shown[0]->GetComponent<engine::Text>()->PreferredSize();
            const engine::Vec2 c = shown[0]->Rect().WorldPosition();
            out.push_back({c.x - size.x / 2, c.y - size.y / 2, size.x, size.y});
        }
        return out;
    };
    // Samples the rise at 0, 0.15 and 0.3 seconds, since texts that start apart could still run
    // into each other on the way.
    for (int step = 0; step < 3; ++step) {
        const auto now = boxes();
        ASSERT_EQ(now.size(), 4u);
        for (size_t i = 0; i < now.size(); ++i)
            for (size_t j = i + 1; j < now.size(); ++j) {
                const engine::Rect both = engine::Rect::Intersect(now[i], now[j]);
                // Two boxes are apart if their intersection is thin in either direction; up to
                // half a pixel passes as touching.
                EXPECT_TRUE(both.w <= 0.5f || both.h <= 0.5f) << i << " over " << j << " at step " << step;
            }
        StepSeconds(0.15);
    }
    // Once they are gone, a new text starts where it was sent again.
    StepSeconds(0.5);
    Msg::ShowNumberText.Broadcast(at, -1.0, 0);
    EXPECT_NEAR(Shown("textDamage")[0]->Rect().WorldPosition().y, at.y, 0.5f);
}

TEST_F(FightFeedbackTest, ARealFightShowsCriticalHitsAndOnlyHealsOfAtLeastATenth) {
    Open();
    StartLongFight(100.0);
    std::string crit;
    // Waits at most 180 frames, three seconds, and looks after each one, because a text is visible
    // for little more than half a second.
    for (int i = 0; i < 180 && crit.empty(); ++i) {
        Step(1);
        auto crits = Shown("textCritical");
        if (!crits.empty()) crit = crits[0]->GetComponent<engine::Text>()->text;
    }
    ASSERT_FALSE(crit.empty());
    EXPECT_EQ(crit.front(), '-');
    BattleActorHero& hero = *battle->battlePlayPK->actorHero;
    // Lowered far below the maximum of 1e9 so that there is room to heal.
    battle->battlePlayPK->heroBattleData->battleLastRoleData.HP = 100;
    hero.AddHp(0.05, true);
    EXPECT_TRUE(Shown("textHeal").empty());
    // No frame is stepped between the two heals, so the fight adds no text of its own. Exactly one
    // heal text may be found, which confirms again that 0.05 showed nothing.
    hero.AddHp(5.0, true);
    EXPECT_EQ(OnlyText("textHeal"), "+5.0");
}

TEST_F(FightFeedbackTest, ALongFightMakesNoNewTextWidgetsOnceThePoolsAreWarm) {
    Open();
    StartLongFight(50.0);
    StepSeconds(60.0);  // every style has been seen, as many at once as the fight makes
    const size_t warm = texts()->CreatedCount();
    // Without any widget made during the warm-up, the equal counts below would prove nothing.
    ASSERT_GT(warm, 0u);
    StepSeconds(120.0);
    EXPECT_EQ(texts()->CreatedCount(), warm);
    // If at most three texts of a style were ever rising together, exactly three copies of it may
    // exist.
    for (int style = 0; style < 4; ++style)  // a copy is made only when every one is rising
        EXPECT_EQ(texts()->CreatedCount(style), texts()->PeakInFlight(style)) << style;
    EXPECT_TRUE(battle->battlePlayPK->enemyData);  // still the same fight
}

TEST_F(FightFeedbackTest, ALootLabelShowsTheLatestAmountAndEarlierFlightsCompleteAtOnce) {
    Open();
    struct Case {
        const MessageEvent<int>* event;
        const char* label;
        const char* text;
        float rise;
        float seconds;
    };
    // Each row gives the label's path, how far above the common start point its flight begins, and
    // how long it lasts.
    const std::vector<Case> cases = {
        {&Msg::Battle_OnAddCoin, "anmCoin", "anmCoin/textCoin", 50.0f, 1.2f},
        {&Msg::Battle_OnAddExp, "anmExp", "anmExp/textExp", 0.0f, 1.0f},
        {&Msg::Battle_OnAddDiamond, "anmDiamond", "anmDiamond/textDiamond", 100.0f, 1.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Node* label = lootNode(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->ActiveSelf());
        // Amounts come six frames apart, well within one flight. The label must read "+12", the
        // latest amount, and not the sum of 22.
        for (int amount : {3, 7, 12}) {
            c.event->Broadcast(amount);
            Step(6);
        }
        EXPECT_TRUE(label->ActiveSelf());
        EXPECT_EQ(lootNode(c.text)->GetComponent<engine::Text>()->text, "+12");
        const engine::Vec2 begin = loot()->beginPoint + engine::Vec2{0.0f, c.rise};
        // For coins this is 0.1 s of 1.2 s, about 0.083 of the way. An older flight still moving
        // the label would put it further along.
        const float t = 6.0f / 60.0f / c.seconds;  // the latest flight started 6 frames ago
        EXPECT_NEAR(label->Rect().AnchoredPosition().y, begin.y + (loot()->endPoint.y - begin.y) * t, 2.0f);
        StepSeconds(c.seconds);
        EXPECT_FALSE(label->ActiveSelf());
    }
}

TEST_F(FightFeedbackTest, ItemsAndEquipmentFlyInFreeSlotsAndTheSlotsComeBack) {
    Open();
    const int equipId = ConfigManager::Equips.begin()->key;
    engine::Node* first = lootNode("equipSlotParent")->Child(0);
    const engine::Vec2 home = first->Rect().AnchoredPosition();
    // The item takes slot 0 and shows its count; equipment sent afterwards takes the next slots
    // and shows none.
    Msg::Battle_OnAdd_Item.Broadcast(1, 5);
    EXPECT_EQ(first->Find<engine::Text>("textEquipCount")->text, "5");
    EXPECT_TRUE(first->Find("textEquipCount")->ActiveSelf());
    const size_t slots = lootNode("equipSlotParent")->ChildCount();
    // Sends slots + 1 pieces while slots - 1 are free. With six slots that is seven pieces for
    // five places, so two find none.
    for (size_t i = 1; i < slots + 2; ++i) Msg::Battle_OnAdd_Equip.Broadcast(equipId);
    EXPECT_EQ(loot()->FlyingSlots(), slots);  // the extra pieces show nothing
    EXPECT_FALSE(lootNode("equipSlotParent")->Child(1)->Find("textEquipCount")->ActiveSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(first->Rect().AnchoredPosition() == home);
    StepSeconds(0.7);
    EXPECT_EQ(loot()->FlyingSlots(), 0u);
    // A slot must return to exactly where it started, or its next flight would begin from the
    // wrong place.
    EXPECT_TRUE(first->Rect().AnchoredPosition() == home);
}

}  // namespace
}  // namespace lc::test
