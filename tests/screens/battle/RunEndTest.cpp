#include <gtest/gtest.h>

#include "ChoiceTestWorld.h"
#include "battle/combat/BattleSkillDatas.h"
#include "core/MsgKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"
#include "ui/battle/UIBattleErrorAward.h"
#include "ui/battle/UIBattleOverResult.h"
#include "ui/battle/UIBattleOverStats.h"
#include "ui/lobby/UIMain.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc::test {
namespace {

class RunEndTest : public ChoiceTestWorld {
  protected:
    int returns = 0;
    std::vector<std::string> infos;

    void SetUp() override {
        ChoiceTestWorld::SetUp();
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
            if (level == engine::LogLevel::Info) infos.push_back(line);
        });
        Msg::Battle_EndReturnMain.AddListener(this, "test", [this] { ++returns; });
        GiveTheRunAHero();
        UIBattleErrorAward::onClose = nullptr;
    }
    void TearDown() override {
        Msg::Battle_EndReturnMain.RemoveListener(this, "test");
        UIBattleErrorAward::onClose = nullptr;
        ChoiceTestWorld::TearDown();
    }
    bool Logged(const std::string& line) const {
        return std::find(infos.begin(), infos.end(), line) != infos.end();
    }
    // Loot of a run: 3 coins, 10 experience, 1 diamond, a stone and two different pieces.
    void AddLoot() {
        run->AddCoin(3);
        run->AddExp(10);
        run->AddDiamond(1);
        run->AddItem(1, 1);
        run->AddEquip(101);
        run->AddEquip(102);
    }
    std::vector<std::pair<int, int>> ShownSlots(const std::string& screen) {
        std::vector<std::pair<int, int>> out;
        engine::Node* list = At(screen + "/bg/Scroll View/Viewport/equipSlotParent");
        for (size_t i = 0; i < list->ChildCount(); ++i) {
            engine::Node* slot = list->Child(i);
            if (!slot->ActiveSelf() || !slot->Find("equipPointOffset")->ActiveSelf()) continue;
            std::string icon = slot->Find<engine::Image>("equipPointOffset/imgEquipIcon")->sprite;
            int count = std::stoi(slot->Find<engine::Text>("textEquipCount")->text);
            out.push_back(
                {icon == "SA_Equip/qianghuashi" ? 1 : std::stoi(icon.substr(icon.find('/') + 1)), count});
        }
        return out;
    }
    static std::string Stored(const std::string& field) {
        return engine::PrefsStore::Instance().GetString("save_" + field);
    }
};

TEST_F(RunEndTest, ResultsShowTheRunTheHeroItsSkillsAndNumbers) {
    engine::GameTime::SetTimeScale(3.0);
    run->succeedLayer = 3;
    run->heroReviveCount = 2;
    run->clearBossCount = 1;
    BattleSkillDatas::InstHeroSkill->AddLevelsSkill(2001, 2, false);
    BattleSkillDatas::InstHeroSkill->AddLevelsSkill(2005, 0, false);
    run->current_HeroData->battleLastRoleData.SetItem(1, 123.45);
    run->current_HeroData->battleLastRoleData.SetItem(2, 12.5);
    auto* s = ui().Open<UIBattleOverStats>();
    Step(1);
    EXPECT_EQ(engine::GameTime::TimeScale(), 1.0);
    EXPECT_EQ(s->maxMapLayer, 20);  // map 1: third boss period
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/textMapLayerInfo"),
              "本次冒险，已通过<color=#FCCA5F>3/20</color>层");
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/textReviveInfo"),
              "本次冒险累计复活次数：<color=#FCCA5F>2</color>");
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/textKillBossInfo"), "成功击破Boss数目：<color=#FCCA5F>1</color>");
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/heroBg/textHeroName"), ConfigManager::Heros.At(1).heroName);
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/heroBg/textHeroLv"), "Lv:1");
    EXPECT_EQ(At("UIBattleOverStats/bg/heroBg/imgHeroIcon")->GetComponent<engine::Image>()->sprite,
              "SA_MapAndHero/" + ConfigManager::Heros.At(1).heroActorName);

    auto skills = BattleSkillDatas::InstHeroSkill->AllSkills();
    size_t shown = 0;
    for (const auto& card : s->SkillCards()) shown += card->gameObject->ActiveSelf();
    EXPECT_EQ(shown, skills.size());
    EXPECT_TRUE(s->SkillCards()[0]->toggle->IsOn());
    EXPECT_EQ(ui().GetUI("UIPromptConfirm"), nullptr);  // the first card is on without its details

    std::vector<std::string> lines;
    for (const auto& line : s->AttributeLines())
        if (line->gameObject->ActiveSelf()) lines.push_back(line->textAttribute->text);
    ASSERT_EQ(lines.size(), 12u);  // ids 1..13 without 12
    EXPECT_EQ(lines[0], "生命:123.5");
    EXPECT_EQ(lines[1], ConfigManager::Attributes.At(2).attributeName + ":12.50");

    // Switching another card on opens its details, a card over the results: the button under it
    // cannot be pressed. Pressed from code it still hides the details and opens the loot.
    ASSERT_TRUE(Click("UIBattleOverStats/bg/skillCardParent/" + s->SkillCards()[1]->gameObject->Name()));
    Step(1);
    ASSERT_TRUE(s->skillLookInfoView.Get());
    std::string detail = TextAt("UIPromptConfirm/" + s->skillLookInfoView.Get()->Name() + "/textPrompt");
    EXPECT_NE(detail.find(skills[1]->configSkill->skillName), std::string::npos) << detail;
    engine::Node* view = s->skillLookInfoView.Get();
    std::string covered;
    EXPECT_FALSE(input.Click(At("UIBattleOverStats/bg/btnOpenOverAward"), &covered));
    EXPECT_NE(covered.find("UIPromptConfirm"), std::string::npos) << covered;
    At("UIBattleOverStats/bg/btnOpenOverAward")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(view->SiblingIndex(), 0);
    EXPECT_FALSE(s->GetNode()->ActiveInHierarchy());
    EXPECT_TRUE(Visible("UIBattleOverResult"));
}

TEST_F(RunEndTest, ResultsOfANewRunShowOnlyItsSkills) {
    for (int id : {2001, 2002, 2003, 2005}) BattleSkillDatas::InstHeroSkill->AddLevelsSkill(id, 1, false);
    auto* s = ui().Open<UIBattleOverStats>();
    Step(1);
    ASSERT_TRUE(Click("UIBattleOverStats/bg/skillCardParent/" + s->SkillCards()[3]->gameObject->Name()));
    ui().Close("UIPromptConfirm");
    ui().Close<UIBattleOverStats>();
    BattleSkillDatas::CreateNewData()->AddLevelsSkill(2010, 1, false);
    ui().Open<UIBattleOverStats>();
    Step(1);
    std::vector<std::pair<int, bool>> shown;
    for (const auto& card : s->SkillCards())
        if (card->gameObject->ActiveSelf())
            shown.push_back({card->skillData->skill_ID, card->toggle->IsOn()});
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{2010, true}}));
    for (const auto& card : s->SkillCards())
        EXPECT_EQ(card->toggle->IsOn(), card.get() == s->SkillCards()[0].get());
}

TEST_F(RunEndTest, FinalBossMakesEveryLayerPassedAndTheClearIsCelebrated) {
    run->succeedLayer = 19;
    run->isKillLastBoss = true;
    ui().Open<UIBattleOverStats>();
    EXPECT_EQ(run->succeedLayer, 20);
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/textMapLayerInfo"),
              "本次冒险，已通过<color=#FCCA5F>20/20</color>层");
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/textTitle"), "地图通关！");
    EXPECT_TRUE(At("UIBattleOverStats/bg/heroBg/imgBurst")->ActiveInHierarchy());
    engine::Node* hero = At("UIBattleOverStats/bg/heroBg/imgHeroIcon");
    Step(2);
    EXPECT_LT(hero->Rect().LocalScale().x, 1.0f) << "the hero pops up";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(hero->Rect().LocalScale().x, 1.0f);

    // The next run that does not clear its map ends plainly.
    ui().Close<UIBattleOverStats>();
    run->isKillLastBoss = false;
    ui().Open<UIBattleOverStats>();
    EXPECT_EQ(TextAt("UIBattleOverStats/bg/textTitle"), "冒险结束");
    EXPECT_FALSE(At("UIBattleOverStats/bg/heroBg/imgBurst")->ActiveInHierarchy());
}

TEST_F(RunEndTest, LootViewDuringTheRunOnlyShowsAndCloses) {
    AddLoot();
    for (int i = 0; i < 4; ++i) run->AddEquip(101);  // a stack of 5
    run->SaveBattleAward();
    auto bundle = PlayerData::cacheBattleAwardDatas;
    std::string storedCoin = Stored("coin");
    ui().Open<UIBattleOverResult>();
    Step(1);
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/textTitle"), "战利品");
    EXPECT_TRUE(Visible("UIBattleOverResult/bg/textTitle"));
    EXPECT_FALSE(Visible("UIBattleOverResult/bg/imgEndTitle"));
    EXPECT_FALSE(Visible("UIBattleOverResult/bg/textPrompt"));
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/AssetUI/Coin/textCoin"), "3");
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/AssetUI/Exp/textExp"), "10");
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/AssetUI/Diamond/textDiamond"), "1");
    EXPECT_EQ(ShownSlots("UIBattleOverResult"),
              (std::vector<std::pair<int, int>>{{101, 5}, {102, 1}, {1, 1}}));
    ASSERT_TRUE(Click("UIBattleOverResult/bg/btnOk"));
    EXPECT_FALSE(Visible("UIBattleOverResult"));
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(PlayerData::coin.value, 0);
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas, bundle);
    EXPECT_EQ(Stored("coin"), storedCoin);
}

// Only the loot gets frames; with none, one line says so instead of eight empty frames.
TEST_F(RunEndTest, LootListShowsOnlyTheLootOrSaysThereIsNone) {
    auto activeSlots = [this] {
        engine::Node* list = At("UIBattleOverResult/bg/Scroll View/Viewport/equipSlotParent");
        int n = 0;
        for (size_t i = 0; i < list->ChildCount(); ++i) n += list->Child(i)->ActiveSelf();
        return n;
    };
    run->SaveBattleAward();
    ui().Open<UIBattleOverResult>();
    Step(1);
    EXPECT_EQ(activeSlots(), 0);
    EXPECT_TRUE(Visible("UIBattleOverResult/bg/Scroll View/textNoLoot"));
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/Scroll View/textNoLoot"), "这次没有带回装备或道具");
    ui().Close<UIBattleOverResult>();
    AddLoot();
    ui().Open<UIBattleOverResult>();
    Step(1);
    EXPECT_EQ(activeSlots(), 3);  // two pieces of equipment and one stone
    EXPECT_FALSE(Visible("UIBattleOverResult/bg/Scroll View/textNoLoot"));
}

TEST_F(RunEndTest, SettlementWritesOnceAndVoidsTheBundle) {
    AddLoot();
    run->SaveBattleAward();
    ASSERT_EQ(UIMain::CheckInterruptedRun(), UIMain::InterruptedRun::Offered);
    ui().Close("UIBattleErrorAward");
    run->DecideAssetGetRate();  // hero alive, no boss: 60 %
    ASSERT_TRUE(run->isEnd);
    ui().Open<UIBattleOverResult>();
    Step(1);
    EXPECT_FALSE(Visible("UIBattleOverResult/bg/textTitle"));
    EXPECT_TRUE(Visible("UIBattleOverResult/bg/imgEndTitle"));
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/textPrompt"), "还没有击杀过Boss只能获得60%冒险资源");
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/AssetUI/Coin/textCoin"), "1");  // 1.8 truncated
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/AssetUI/Exp/textExp"), "6");
    EXPECT_EQ(TextAt("UIBattleOverResult/bg/AssetUI/Diamond/textDiamond"), "0");
    auto kept = ShownSlots("UIBattleOverResult");
    ASSERT_GE(kept.size(), 1u);
    EXPECT_EQ(kept[0], (std::pair<int, int>{101, 1}));  // budget 1.2: the first piece always survives
    for (const auto& k : kept) EXPECT_NE(k.first, 1) << "one stone at 60 % is dropped";

    PlayerData::coin.value = 100;
    ASSERT_TRUE(Click("UIBattleOverResult/bg/btnOk"));
    EXPECT_TRUE(Logged("settlement: the run's loot saved into the profile"));
    EXPECT_EQ(PlayerData::coin.value, 101);
    EXPECT_EQ(PlayerData::exp.value, 6);
    EXPECT_TRUE(PlayerData::allItems.items.empty());
    ASSERT_EQ(PlayerData::allEquips.equips.size(), kept.size());
    EXPECT_EQ(PlayerData::allEquips.equips[0].equipID, 101);
    EXPECT_EQ(PlayerData::allEquips.equips[0].starLv, 0);
    EXPECT_FALSE(PlayerData::cacheBattleAwardDatas.isCanGet);
    EXPECT_FALSE(run->cacheBattleAwardDatas()->isCanGet);
    // Saved to the store in the same step.
    EXPECT_EQ(Stored("coin"), R"({"value":101})");
    EXPECT_NE(Stored("cacheBattleAwardDatas").find(R"("isCanGet":false)"), std::string::npos);
    EXPECT_FALSE(engine::PrefsStore::Instance().HasPendingChanges());
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(Visible("UIBattleOverResult"));
    EXPECT_TRUE(Visible("UIMain"));
    EXPECT_EQ(UIMain::CheckInterruptedRun(), UIMain::InterruptedRun::Nothing);

    // The same run is never settled twice.
    ui().Open<UIBattleOverResult>();
    Step(1);
    ASSERT_TRUE(Click("UIBattleOverResult/bg/btnOk"));
    EXPECT_EQ(PlayerData::coin.value, 101);
    EXPECT_EQ(returns, 1);
}

TEST_F(RunEndTest, PromptTextsByRateAndTheFirstClearHint) {
    struct Case {
        float rate;
        int succeedLevelCount;
        bool firstAwardTaken;
        const char* text;  // nullptr: hidden
        bool pulses;
    } cases[] = {
        {0.3f, 0, false, "英雄阵亡只有30%冒险资源", false},
        {1.0f, 0, false, nullptr, false},
        {1.0f, 1, true, nullptr, false},
        {1.0f, 1, false, "首次通关奖励可在地图选择界面领取！", true},
    };
    for (const auto& c : cases) {
        run->isEnd = true;
        run->assetGetRate = c.rate;
        run->currentMapLayer->succeedLevelCount = c.succeedLevelCount;
        run->currentMapLayer->isGetFirstFinishAward = c.firstAwardTaken;
        auto* s = ui().Open<UIBattleOverResult>();
        Step(1);
        EXPECT_EQ(Visible("UIBattleOverResult/bg/textPrompt"), c.text != nullptr) << c.rate;
        if (c.text) {
            EXPECT_EQ(TextAt("UIBattleOverResult/bg/textPrompt"), c.text);
        }
        EXPECT_EQ(s->IsPromptPulsing(), c.pulses);
        if (c.pulses) {
            StepSeconds(0.4);
            EXPECT_NEAR(At("UIBattleOverResult/bg/textPrompt")->Rect().LocalScale().x, 1.1f, 0.02f);
            EXPECT_EQ(At("UIBattleOverResult/bg/textPrompt")->GetComponent<engine::Text>()->color,
                      s->color_CanGetFirstAward);
        }
        ui().Close<UIBattleOverResult>();
        EXPECT_FALSE(s->IsPromptPulsing());
    }
}

TEST_F(RunEndTest, RecoveryConvertsAtSixtyPercentAndIsClaimedOnce) {
    PlayerData::cacheBattleAwardDatas = BattleAwardDatas{1234567,
                                                         10,
                                                         10,
                                                         3,
                                                         BattleDataManager::PackStacks({{101, 1}, {102, 2}}),
                                                         BattleDataManager::PackStacks({{1, 1}, {2, 10}}),
                                                         true};
    ASSERT_EQ(UIMain::CheckInterruptedRun(), UIMain::InterruptedRun::Offered);
    Step(1);
    auto* s = dynamic_cast<UIBattleErrorAward*>(ui().GetUI("UIBattleErrorAward"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TextAt("UIBattleErrorAward/bg/AssetUI/Coin/textCoin"), "6");
    EXPECT_EQ(TextAt("UIBattleErrorAward/bg/AssetUI/Exp/textExp"), "6");
    EXPECT_EQ(TextAt("UIBattleErrorAward/bg/AssetUI/Diamond/textDiamond"), "1");
    EXPECT_EQ(TextAt("UIBattleErrorAward/bg/btnReceiveAward/btnReceiveAward_Text"), "领取");
    ASSERT_EQ(s->last_GetItems.items.size(), 1u);  // 1 stone truncates to 0; 10 keep 6
    EXPECT_EQ(s->last_GetItems.items[0].itemID, 2);
    EXPECT_EQ(s->last_GetItems.items[0].itemCount, 6);
    EXPECT_LE(s->last_GetEquips.equips.size(), 1u);
    auto shown = ShownSlots("UIBattleErrorAward");
    EXPECT_EQ(shown.size(), s->last_GetEquips.equips.size() + 1);
    // The panel has its own close button, which leaves the bundle claimable.
    ASSERT_TRUE(Visible("UIBattleErrorAward/bg/btnClose"));
    ASSERT_TRUE(Click("UIBattleErrorAward/bg/btnClose"));
    EXPECT_FALSE(Visible("UIBattleErrorAward"));
    EXPECT_TRUE(PlayerData::cacheBattleAwardDatas.isCanGet);
    ui().Open("UIBattleErrorAward");
    Step(1);

    PlayerData::coin.value = 50;
    ASSERT_TRUE(Click("UIBattleErrorAward/bg/btnReceiveAward"));
    EXPECT_TRUE(Logged("interrupted run award claimed"));
    EXPECT_EQ(PlayerData::allMapLevel.lastGetFindErrorAwardTime, 1234567);
    EXPECT_FALSE(PlayerData::cacheBattleAwardDatas.isCanGet);
    EXPECT_EQ(PlayerData::coin.value, 56);
    EXPECT_EQ(PlayerData::exp.value, 6);
    EXPECT_EQ(PlayerData::diamond.value, 1);
    EXPECT_EQ(TextAt("UIBattleErrorAward/bg/btnReceiveAward/btnReceiveAward_Text"), "已领取");
    EXPECT_FALSE(At("UIBattleErrorAward/bg/btnReceiveAward")->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(PlayerData::allItems.items.size(), 1u);
    EXPECT_EQ(PlayerData::allEquips.equips.size(), s->last_GetEquips.equips.size());
    EXPECT_EQ(Stored("coin"), R"({"value":56})");
    EXPECT_FALSE(engine::PrefsStore::Instance().HasPendingChanges());
    EXPECT_EQ(TextAt("UIPrompt/promptItem/textPrompt"), "<color=yellow>领取成功！</color>");

    // A second press, and the lobby's next check, find nothing to claim.
    s->OnClick_btnReceiveAward();
    Step(1);
    EXPECT_EQ(PlayerData::coin.value, 56);
    bool refused = false;
    for (size_t i = 0; i < At("UIPrompt")->ChildCount(); ++i)
        refused |=
            At("UIPrompt")->Child(i)->Find<engine::Text>("textPrompt")->text == "异常奖励已经不能领取了~";
    EXPECT_TRUE(refused);
    EXPECT_EQ(UIMain::CheckInterruptedRun(), UIMain::InterruptedRun::Nothing);
    // Even a claimable copy of the same bundle is not offered again.
    PlayerData::cacheBattleAwardDatas = BattleAwardDatas{1234567, 10, 10, 3, {}, {}, true};
    EXPECT_EQ(UIMain::CheckInterruptedRun(), UIMain::InterruptedRun::AlreadyTaken);
}

TEST_F(RunEndTest, RecoveryGivesAtMostOnePieceOfFive) {
    PlayerData_Equips five;
    for (int id : {101, 102, 103, 104, 105}) {
        PlayerData_Equip e;
        e.equipID = id;
        e.equipCount = 1;
        five.equips.push_back(e);
    }
    int runsWithAPiece = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomService::Instance().Seed(seed);
        PlayerData_Equips kept;
        PlayerData_Items keptItems;
        UIBattleErrorAward::Convert(five, {}, kept, keptItems);
        ASSERT_LE(kept.equips.size(), 1u) << seed;
        runsWithAPiece += static_cast<int>(kept.equips.size());
    }
    // The first stack passes 60 % of the time; failing that the next gets its chance, and so on.
    EXPECT_GT(runsWithAPiece, 180);
}

TEST_F(RunEndTest, RecoveryClosesWithoutABundleAndByItsBackground) {
    PlayerData::cacheBattleAwardDatas = {};
    ui().Open("UIBattleErrorAward");
    Step(1);
    EXPECT_FALSE(Visible("UIBattleErrorAward"));

    int closed = 0;
    UIBattleErrorAward::onClose = [&] { ++closed; };
    PlayerData::cacheBattleAwardDatas = BattleAwardDatas{5, 0, 1, 0, {}, {}, true};
    ui().Open("UIBattleErrorAward");
    Step(1);
    ASSERT_TRUE(Visible("UIBattleErrorAward"));
    // The background's centre is under the panel: press it as a tap beside the panel would.
    At("UIBattleErrorAward/btnCloseBg")->GetComponent<UIButton>()->Press();
    EXPECT_FALSE(Visible("UIBattleErrorAward"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PlayerData::cacheBattleAwardDatas.isCanGet);  // closing claims nothing
}

}  // namespace
}  // namespace lc::test
