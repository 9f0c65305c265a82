#include <gtest/gtest.h>

#include <set>

#include "ChoiceTestWorld.h"
#include "battle/combat/actors/FightEvents.h"
#include "core/scene/Util.h"
#include "ui/battle/BattleText.h"
#include "ui/battle/UIBattleSelectLayerAward.h"

namespace lc::test {
namespace {

class SelectLayerAwardTest : public ChoiceTestWorld {
  protected:
    std::vector<std::shared_ptr<BattleLayerAwardData>> taken;
    int closes = 0;

    void SetUp() override {
        ChoiceTestWorld::SetUp();
        Msg::Battle_OnSelectLayerAward.AddListener(
            this, "test", [this](std::shared_ptr<BattleLayerAwardData> a) { taken.push_back(a); });
    }
    void TearDown() override {
        Msg::Battle_OnSelectLayerAward.RemoveListener(this, "test");
        UIBattleSelectLayerAward::onClose = nullptr;
        ChoiceTestWorld::TearDown();
    }
    UIBattleSelectLayerAward* Open() {
        auto* s = ui().Open<UIBattleSelectLayerAward>();
        UIBattleSelectLayerAward::onClose = [this] { ++closes; };
        Step(1);
        return s;
    }
    static const BattleLayerAwardData& Record(int index) {
        return *UIBattleSelectLayerAward::configLayerAwardDatas()[index];
    }
    std::string CardPath(int i) {
        return "UIBattleSelectLayerAward/bg/skillLayout/awardItem" +
               (i ? " (" + std::to_string(i) + ")" : "");
    }
};

TEST_F(SelectLayerAwardTest, TheTableOfSevenBonuses) {
    const auto& t = UIBattleSelectLayerAward::configLayerAwardDatas();
    ASSERT_EQ(t.size(), 7u);
    struct Row {
        int type;
        bool isRate;
        const char* icon;
        const char* info;
    } rows[] = {{1, true, "1", "【HP上限】\n+{0}%"},     {2, true, "2", "【攻击】\n+{0}%"},
                {3, true, "3", "【攻速】\n+{0}%"},       {4, false, "104", "【防御】\n+{0}"},
                {5, false, "105", "【暴击】\n+{0}"},     {6, false, "106", "【闪避】\n+{0}"},
                {13, false, "113", "【复活次数】\n+{0}"}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(t[i]->type, rows[i].type) << i;
        EXPECT_EQ(t[i]->isRate, rows[i].isRate) << i;
        EXPECT_EQ(t[i]->iconName, rows[i].icon) << i;
        EXPECT_EQ(Util::LangText(t[i]->info), rows[i].info) << i;
    }
    EXPECT_EQ(t[0], UIBattleSelectLayerAward::configLayerAwardDatas()[0]);  // created once
}

TEST_F(SelectLayerAwardTest, CardTextsAndRounding) {
    BattleLayerAwardData attack = Record(1);
    attack.value = BattleText::Round2(3.456f);
    EXPECT_EQ(UIBattleSelectLayerAward::CardText(attack), "【攻击】\n+3.46%");
    BattleLayerAwardData def = Record(3);
    def.value = 2.0f;
    EXPECT_EQ(UIBattleSelectLayerAward::CardText(def), "【防御】\n+2");
    EXPECT_FLOAT_EQ(BattleText::Round2(2.125), 2.12f);  // halves to even
    EXPECT_FLOAT_EQ(BattleText::Round2(2.375), 2.38f);
}

TEST_F(SelectLayerAwardTest, DrawsThreeDifferentBonusesWithAmountsInTheMapRange) {
    StartRun(3);  // range 2 to 5
    auto* s = Open();
    for (int round = 0; round < 30; ++round) {
        if (round) {
            s->RandomAwards();
            s->UpdateShowAwardItems();
        }
        ASSERT_EQ(s->listRandomIndexs.size(), 3u);
        std::set<int> unique(s->listRandomIndexs.begin(), s->listRandomIndexs.end());
        EXPECT_EQ(unique.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const auto& card = *s->AwardItems()[i];
            ASSERT_EQ(card.layerAwardData,
                      UIBattleSelectLayerAward::configLayerAwardDatas()[s->listRandomIndexs[i]]);
            float v = card.layerAwardData->value;
            if (card.layerAwardData->type == 13) {
                EXPECT_GE(v, 0.1f);
                EXPECT_LE(v, 0.25f);
            } else {
                EXPECT_GE(v, 2.0f);
                EXPECT_LE(v, 5.0f);
            }
            EXPECT_FLOAT_EQ(v, BattleText::Round2(v));
            EXPECT_EQ(TextAt(CardPath(i) + "/textSkill_Info"),
                      UIBattleSelectLayerAward::CardText(*card.layerAwardData));
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SelectLayerAwardTest, TakingACardAnnouncesTheSharedRecordAndKeepsTheCloseAction) {
    auto* s = Open();
    int index = s->listRandomIndexs[2];
    ASSERT_TRUE(Click(CardPath(2) + "/btnSelectGet"));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], UIBattleSelectLayerAward::configLayerAwardDatas()[index]);
    EXPECT_FALSE(s->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(UIBattleSelectLayerAward::onClose);
    ui().Open<UIBattleSelectLayerAward>();  // the battle screen would set it again; it stays anyway
    Step(1);
    ASSERT_TRUE(Click(CardPath(0) + "/btnSelectGet"));
    EXPECT_EQ(closes, 2);
}

TEST_F(SelectLayerAwardTest, CountdownAtFourTimesSpeedPicksAfterThreeRealSeconds) {
    engine::GameTime::SetTimeScale(4.0);
    run->isAutoBattle = true;
    auto* s = Open();
    RealSeconds(2.0);
    EXPECT_EQ(TextAt("UIBattleSelectLayerAward/bg/autoCD/textProgressValue_AutoCD"), "1.0");
    RealSeconds(1.0 + 0.6 + 0.3 + 0.3 + 0.1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], s->AwardItems()[s->randomIndex]->layerAwardData);
    EXPECT_EQ(closes, 1);
}

// The picked card's enlarged copy stays on the panel whichever card it is (an edge card grown
// where it stood was cut at the screen's side).
TEST_F(SelectLayerAwardTest, ThePickedCardsCopyStaysOnThePanel) {
    run->isAutoBattle = true;
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed < 40 && picked.size() < 3; ++seed) {
        engine::RandomService::Instance().Seed(seed);
        auto* s = Open();
        RealSeconds(3.0 + 0.6 + 0.3 + 0.05);
        const engine::Node* copy = At("UIBattleSelectLayerAward/autoSelectCopy");
        ASSERT_NE(copy, nullptr) << seed;
        picked.insert(s->randomIndex);
        const engine::Rect r = copy->Rect().WorldRect(),
                           panel = At("UIBattleSelectLayerAward/bg")->Rect().WorldRect();
        EXPECT_GE(r.x, panel.x - 0.5f) << "card " << s->randomIndex;
        EXPECT_LE(r.Max().x, panel.Max().x + 0.5f) << "card " << s->randomIndex;
        EXPECT_GE(r.y, panel.y - 0.5f) << "card " << s->randomIndex;
        EXPECT_LE(r.Max().y, panel.Max().y + 0.5f) << "card " << s->randomIndex;
        EXPECT_NEAR(r.w, 1.5f * At(CardPath(s->randomIndex))->Rect().WorldRect().w, 1.0f);
        RealSeconds(0.5);
        ui().Close<UIBattleSelectLayerAward>();
        Step(1);
    }
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(SelectLayerAwardTest, AdvertRedrawRollsNewAmounts) {
    run->isAutoBattle = true;
    auto* s = Open();
    // Marks the amounts of the first showing: a card drawn again must not keep its old amount.
    for (const auto& a : UIBattleSelectLayerAward::configLayerAwardDatas()) a->value = -1.0f;
    ASSERT_TRUE(Click("UIBattleSelectLayerAward/bg/btnADRandom"));
    EXPECT_FALSE(s->IsCountingDown());
    RealSeconds(0.3);
    ASSERT_EQ(presenter.presented, 1);
    presenter.WatchToTheEnd();
    Frames(2);
    EXPECT_EQ(PlayerData::lookAdCount, 1);
    for (int index : s->listRandomIndexs) {
        EXPECT_GE(Record(index).value, 1.0f * (Record(index).type == 13 ? 0.05f : 1.0f)) << index;
        EXPECT_LE(Record(index).value, 3.0f) << index;
    }
    RealSeconds(5.0);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace lc::test
