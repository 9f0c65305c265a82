#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ChoiceTestWorld.h"
#include "battle/combat/actors/FightEvents.h"
#include "ui/battle/SkillCardText.h"
#include "ui/battle/UIBattleSelectSkill.h"

namespace lc::test {
namespace {

class SelectSkillTest : public ChoiceTestWorld {
  protected:
    std::vector<int> chosen;
    int closes = 0;

    void SetUp() override {
        ChoiceTestWorld::SetUp();
        Msg::Battle_OnSelectLevelSkill.AddListener(
            this, "test",
            [this](std::shared_ptr<const Configs::Skill> s) { chosen.push_back(s ? s->skillId : -1); });
        UIBattleSelectSkill::onClose = nullptr;
    }
    void TearDown() override {
        Msg::Battle_OnSelectLevelSkill.RemoveListener(this, "test");
        UIBattleSelectSkill::onClose = nullptr;
        ChoiceTestWorld::TearDown();
    }
    UIBattleSelectSkill* Open() {
        auto* s = ui().Open<UIBattleSelectSkill>();
        UIBattleSelectSkill::onClose = [this] { ++closes; };
        Step(1);
        return s;
    }
    std::vector<int> ShownCards(UIBattleSelectSkill* s) {
        std::vector<int> ids;
        for (const auto& card : s->SkillItems())
            if (card->gameObject->ActiveInHierarchy()) ids.push_back(card->skillConfig->skillId);
        return ids;
    }
};

TEST_F(SelectSkillTest, DrawsThreeDifferentSkillsOfTheMapAndShowsThem) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    const auto& pool = *run->mapConfig->awardRandSkills;
    ASSERT_EQ(s->listRandomSkillIDs.size(), 3u);
    std::set<int> unique(s->listRandomSkillIDs.begin(), s->listRandomSkillIDs.end());
    EXPECT_EQ(unique.size(), 3u);
    for (int id : s->listRandomSkillIDs) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end()) << id;
    EXPECT_EQ(ShownCards(s), s->listRandomSkillIDs);
    EXPECT_FALSE(Visible("UIBattleSelectSkill/bg/btnADRandomSkills/imgADRandomSkillsCD"));
    EXPECT_FALSE(Visible("UIBattleSelectSkill/bg/autoCD"));  // no automatic battle
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SelectSkillTest, SkillsAtTheTopLevelAreNeverOffered) {
    SetAwardSkills({2001, 2002, 2003, 2005});
    Hold(2001, run->skillMaxLv);
    Hold(2002, run->skillMaxLv - 1);
    auto* s = Open();
    for (int round = 0; round < 20; ++round) {
        s->RandomSkills();
        std::set<int> drawn(s->listRandomSkillIDs.begin(), s->listRandomSkillIDs.end());
        EXPECT_EQ(drawn, (std::set<int>{2002, 2003, 2005}));
    }
    // Every award skill at the top: no card at all.
    for (int id : {2002, 2003, 2005}) Hold(id, run->skillMaxLv);
    ui().Close<UIBattleSelectSkill>();
    s = Open();
    EXPECT_TRUE(s->listRandomSkillIDs.empty());
    EXPECT_TRUE(ShownCards(s).empty());
    // Fewer candidates than cards: fewer cards.
    BattleSkillDatas::CreateNewData();
    SetAwardSkills({2001});
    ui().Close<UIBattleSelectSkill>();
    s = Open();
    EXPECT_EQ(ShownCards(s), std::vector<int>{2001});
}

TEST_F(SelectSkillTest, CardTextsShowTheValueNowAndNext) {
    struct Case {
        int skillId;
        int heldLevel;
        const char* text;
    } cases[] = {
        {2001, -1, "攻击提高8%"},      // rate 0.08, not held: base value x100
        {2001, 2, "攻击提高10=>12%"},  // level 2 (x1.25) => level 3 (x1.5)
        {2005, -1, "暴击提高5点"},     // flat amount
        {2005, 4, "暴击提高9=>11点"},  // x1.8 => x2.2
        {2001, 5, "攻击提高17.6=>%"},  // no level 6: empty next value
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkillCardText::Build(ConfigManager::Skills.At(c.skillId), c.heldLevel), c.text)
            << c.skillId;
    // A status duration follows the next level's time rate.
    Configs::Skill stun = ConfigManager::Skills.At(2018);
    ConfigManager::Descs.Add("test_stun", Configs::Desc{"test_stun", "{0}/{1}", ""});
    stun.desc = "test_stun";
    EXPECT_EQ(SkillCardText::Build(stun, -1), "8/1");
    EXPECT_EQ(SkillCardText::Build(stun, 1), "8=>10/1.1");
}

TEST_F(SelectSkillTest, HeldSkillCardShowsItsLevelsOnTheScreen) {
    SetAwardSkills({2001});
    Hold(2001, 2);
    Open();
    EXPECT_EQ(TextAt("UIBattleSelectSkill/bg/skillLayout/skillItem/textSkill_Info"), "攻击提高10=>12%");
    EXPECT_NE(TextAt("UIBattleSelectSkill/bg/skillLayout/skillItem/textSkill_Name").find("力量强化"),
              std::string::npos);
    EXPECT_EQ(At("UIBattleSelectSkill/bg/skillLayout/skillItem/imgSkill_Icon")
                  ->GetComponent<engine::Image>()
                  ->sprite,
              "SA_BattleSkill_Icons/2001");
}

TEST_F(SelectSkillTest, TakingACardAnnouncesItClosesAndRunsTheCloseActionOnce) {
    auto* s = Open();
    int expected = s->listRandomSkillIDs[1];
    ASSERT_TRUE(Click("UIBattleSelectSkill/bg/skillLayout/skillItem (1)/btnSelectGet"));
    Step(1);
    EXPECT_EQ(chosen, std::vector<int>{expected});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(UIBattleSelectSkill::onClose);
    EXPECT_FALSE(s->GetNode()->ActiveInHierarchy());
    // The next opening without a close action closes nothing twice.
    s = ui().Open<UIBattleSelectSkill>();
    Step(1);
    s->OnSelectSkill(ConfigManager::Skills.Share(2001));
    EXPECT_EQ(closes, 1);
}

// The countdown lasts three real seconds at any game speed, then a card is taken by itself.
class SelectSkillCountdownTest : public SelectSkillTest, public ::testing::WithParamInterface<double> {};

TEST_P(SelectSkillCountdownTest, RunsThreeRealSecondsThenPicks) {
    engine::GameTime::SetTimeScale(GetParam());
    run->isAutoBattle = true;
    auto* s = Open();
    ASSERT_TRUE(Visible("UIBattleSelectSkill/bg/autoCD"));
    EXPECT_EQ(TextAt("UIBattleSelectSkill/bg/autoCD/textProgressValue_AutoCD"), "3.0");
    EXPECT_FLOAT_EQ(s->lastStartTimeMax, static_cast<float>(3.0 * GetParam()));
    RealSeconds(1.5);
    EXPECT_EQ(TextAt("UIBattleSelectSkill/bg/autoCD/textProgressValue_AutoCD"), "1.5");
    auto* bar = At("UIBattleSelectSkill/bg/autoCD/bar/imgProgressBar_AutoCD")->GetComponent<engine::Image>();
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    RealSeconds(1.5);
    EXPECT_EQ(TextAt("UIBattleSelectSkill/bg/autoCD/textProgressValue_AutoCD"), "0.0");
    EXPECT_TRUE(chosen.empty());
    RealSeconds(0.6 + 0.1);  // the pause, then the enlarged copy appears
    engine::Node* copy = At("UIBattleSelectSkill/autoSelectCopy");
    ASSERT_NE(copy, nullptr);
    engine::Node* picked = s->SkillItems()[s->randomIndex]->gameObject;
    // Over the card (an edge card's copy moves inward as it grows, to stay on the panel).
    EXPECT_TRUE(copy->Rect().WorldRect().Contains(picked->Rect().WorldRect().Center()));
    EXPECT_GT(copy->Rect().LocalScale().x, 1.2f);  // growing to 1.5 in real time
    RealSeconds(0.6);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], s->listRandomSkillIDs[s->randomIndex]);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(s->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(At("UIBattleSelectSkill/autoSelectCopy"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SelectSkillCountdownTest, ::testing::Values(1.0, 4.0));

TEST_F(SelectSkillTest, NoPickWhenAutomaticBattleStopsOrSelectionIsOff) {
    run->isAutoBattle = true;
    run->isAutoSelectSkill = false;
    auto* s = Open();
    EXPECT_FALSE(Visible("UIBattleSelectSkill/bg/autoCD"));
    EXPECT_FALSE(s->IsCountingDown());
    ui().Close<UIBattleSelectSkill>();

    run->isAutoSelectSkill = true;
    s = Open();
    RealSeconds(1.0);
    run->isAutoBattle = false;
    RealSeconds(4.0);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(s->GetNode()->ActiveInHierarchy());
}

TEST_F(SelectSkillTest, AdvertRedrawsWithoutRestartingTheCountdown) {
    run->isAutoBattle = true;
    auto* s = Open();
    auto before = s->listRandomSkillIDs;
    RealSeconds(1.0);
    ASSERT_TRUE(Click("UIBattleSelectSkill/bg/btnADRandomSkills"));
    EXPECT_FALSE(s->IsCountingDown());
    EXPECT_FALSE(Visible("UIBattleSelectSkill/bg/autoCD"));
    RealSeconds(0.3);
    ASSERT_EQ(presenter.presented, 1);
    presenter.WatchToTheEnd();
    Frames(2);
    EXPECT_EQ(PlayerData::lookAdCount, 1);
    EXPECT_NE(s->listRandomSkillIDs, before);
    EXPECT_EQ(ShownCards(s), s->listRandomSkillIDs);
    RealSeconds(5.0);  // the player picks by hand now
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(s->IsCountingDown());
}

TEST_F(SelectSkillTest, AdvertFailuresArePromptedAndTheCardsStay) {
    struct Case {
        AdTestFill fill;
        const char* prefix;
    } cases[] = {{AdTestFill::LoadFail, "加载广告失败：\n"}, {AdTestFill::PlayFail, "播放广告失败：\n"}};
    for (const auto& c : cases) {
        AdSettings::Instance().m_TestFillResult = c.fill;
        auto* s = Open();
        auto cards = s->listRandomSkillIDs;
        ASSERT_TRUE(Click("UIBattleSelectSkill/bg/btnADRandomSkills"));
        RealSeconds(0.5);
        std::string shown = TextAt("UIPromptConfirm/promptItem/textPrompt");
        EXPECT_EQ(shown.rfind(c.prefix, 0), 0u) << shown;
        EXPECT_GT(shown.size(), std::string(c.prefix).size()) << "the network's message follows";
        EXPECT_EQ(s->listRandomSkillIDs, cards);
        EXPECT_EQ(PlayerData::lookAdCount, 0);
        ASSERT_TRUE(Click("UIPromptConfirm/promptItem/btnConfirm"));
        ASSERT_TRUE(Click("UIBattleSelectSkill/bg/skillLayout/skillItem/btnSelectGet"));
        EXPECT_EQ(chosen.back(), cards[0]);
    }
}

TEST_F(SelectSkillTest, DebugListHoldsEveryGenericSkillAndTakesOne) {
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    auto* s = Open();
    ASSERT_TRUE(Visible("UIBattleSelectSkill/debugView"));
    std::vector<std::string> expected;
    for (const auto& e : ConfigManager::Skills)
        if (e.record->bossId == 0 && e.record->heroId == 0)
            expected.push_back(e.record->skillName + std::to_string(e.record->skillId) + "\n");
    engine::Node* list = At("UIBattleSelectSkill/debugView/Viewport/debugSkillParent");
    std::vector<std::string> lines;
    for (size_t i = 0; i < list->ChildCount(); ++i)
        if (list->Child(i)->ActiveSelf()) lines.push_back(list->Child(i)->Find<engine::Text>("text")->text);
    EXPECT_EQ(lines, expected);
    ASSERT_GT(list->ChildCount(), 2u);
    list->Child(2)->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(s->GetNode()->ActiveInHierarchy());
}

}  // namespace
}  // namespace lc::test
