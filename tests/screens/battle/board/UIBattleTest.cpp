#include <algorithm>
#include <utility>

#include "BoardTestWorld.h"
#include "battle/combat/actors/BattleActor.h"
#include "battle/map/board/BattleDragHero.h"
#include "core/LocalizationManager.h"
#include "core/scene/TextSizeSetting.h"
#include "core/scene/Util.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "roles/BaseRoleData.h"
#include "ui/battle/BattleMiniParam.h"

namespace lc::test {
namespace {

class UIBattleTest : public BoardTestWorld {
  protected:
    engine::Node* Node(const std::string& path) { return At("UIBattle/" + path); }
    // Opens the battle at the current language and text size; the two fighters' names.
    std::vector<const char*> OpenFighters() {
        Open();
        Step(2);
        return {"actorHero", "actorMonster"};
    }
    BattleActor* Fighter(const char* actor) {
        engine::Node* n = Node(std::string("battlePlayPK/") + actor);
        return n ? n->GetComponent<BattleActor>() : nullptr;
    }
    // Where each laid-out line of a text starts.
    static std::vector<float> LineTops(const engine::Text& text) {
        std::vector<float> tops;
        for (const engine::TextRun& run : text.Layout().runs)
            if (tops.empty() || run.y > tops.back() + 1.0f) tops.push_back(run.y);
        return tops;
    }
};

TEST_F(UIBattleTest, OpeningShowsTheRunAndWritesTheAwardBundle) {
    PlayerData::cacheBattleAwardDatas.isCanGet = false;
    Open();
    EXPECT_EQ(battle->textMapName->text, run->mapConfig->mapName);
    EXPECT_EQ(battle->textMapLayer->text, "第1层");
    EXPECT_TRUE(Node("bottom/btnAuto")->ActiveSelf());
    EXPECT_FALSE(Node("bottom/btnCloseAuto")->ActiveSelf());
    EXPECT_FALSE(Node("bottom/toggleAutoSelectSkill")->ActiveSelf());
    EXPECT_FALSE(Node("enterLevelAnm")->ActiveSelf());  // the curtain has opened
    EXPECT_TRUE(PlayerData::cacheBattleAwardDatas.isCanGet);
    EXPECT_EQ(battle->btnBattleSpeed_Text->text, "加速 x1");
    for (auto [speed, text] :
         {std::pair{0.5f, "未加速"}, std::pair{3.0f, "加速 x3"}, std::pair{1.5f, "加速 x1.5"}}) {
        Msg::Battle_OnChangeTimeScale.Broadcast(speed);
        EXPECT_EQ(battle->btnBattleSpeed_Text->text, text);
    }
}

TEST_F(UIBattleTest, AutomaticBattleUnlockedForTheDayPicksTargetsByItself) {
    Open();
    PlayerData::battleAD.battleAuto_AdCount = 1;
    Click("UIBattle/bottom/btnAuto");
    EXPECT_TRUE(run->isAutoBattle);
    EXPECT_TRUE(Node("bottom/btnCloseAuto")->ActiveSelf());
    EXPECT_FALSE(Node("bottom/btnAuto")->ActiveSelf());  // the two share one place
    EXPECT_TRUE(Node("bottom/toggleAutoSelectSkill")->ActiveSelf());
    // The switch answers clicks both ways (while on, its own image is hidden).
    const bool pick = run->isAutoSelectSkill;
    ASSERT_TRUE(Click("UIBattle/bottom/toggleAutoSelectSkill"));
    EXPECT_NE(run->isAutoSelectSkill, pick);
    ASSERT_TRUE(Click("UIBattle/bottom/toggleAutoSelectSkill"));
    EXPECT_EQ(run->isAutoSelectSkill, pick);
    EXPECT_EQ(At("UIBattle/bottom/toggleAutoSelectSkill/label")->GetComponent<engine::Text>()->text,
              "自动选择");
    StepSeconds(1.3);
    EXPECT_EQ(board->currentAtkGrid, Cell(0, 0));
    Click("UIBattle/bottom/btnCloseAuto");
    EXPECT_FALSE(run->isAutoBattle);
    EXPECT_FALSE(Node("bottom/btnCloseAuto")->ActiveSelf());
    EXPECT_TRUE(Node("bottom/btnAuto")->ActiveSelf());
}

// The auto-pick switch's caption fits its box in either language and text size, and the box
// stays on the screen (the switch itself shows on or off).
TEST_F(UIBattleTest, AutoPickCaptionFitsItsBox) {
    for (auto language : {LocalizationLanguage::ChineseSimplified, LocalizationLanguage::English})
        for (TextSize textSize : {TextSize::Standard, TextSize::Large}) {
            SCOPED_TRACE(static_cast<int>(language) * 10 + static_cast<int>(textSize));
            LocalizationManager::Instance().SetLanguage(language);
            TextSizeSetting::Set(textSize);
            Open();
            PlayerData::battleAD.battleAuto_AdCount = 1;
            Click("UIBattle/bottom/btnAuto");
            Step(2);
            const engine::Node* label = Node("bottom/toggleAutoSelectSkill/label");
            ASSERT_TRUE(label->ActiveInHierarchy());
            const engine::TextLayout& layout = label->GetComponent<engine::Text>()->Layout();
            const engine::Rect box = label->Rect().WorldRect();
            EXPECT_LE(layout.contentWidth, box.w + 1);
            EXPECT_LE(layout.contentHeight, box.h + 1);
            EXPECT_LE(box.Max().x, canvas().CanvasSize().x - 8);
            const engine::Node* state = Node("bottom/toggleAutoSelectSkill/state");
            EXPECT_FALSE(state && state->ActiveInHierarchy())
                << "a word beside the caption reaches the button";
        }
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
    TextSizeSetting::Set(TextSize::Standard);
}

// A new player's first move: the token pulses until the first drag. While the speed panel is
// open the token does not drag.
TEST_F(UIBattleTest, TheTokenPulsesUntilTheFirstDragAndNotDuringTheSpeedPanel) {
    const bool draggedBefore = std::exchange(BattleDragHero::hasDragged, false);
    Open();
    engine::Node* token = board->HeroToken();
    auto swing = [&] {
        float lo = 1e9f, hi = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Step(1);
            lo = std::min(lo, token->Rect().LocalScale().x);
            hi = std::max(hi, token->Rect().LocalScale().x);
        }
        return hi - lo;
    };
    EXPECT_GT(swing(), 0.05f);
    engine::Node* speed = Node("UIBattleSpeedSetting");
    speed->SetActive(true);
    Step(1);
    DragThrough({{0, 0}});
    EXPECT_EQ(board->currentAtkGrid, nullptr) << "a drag went through the open speed panel";
    speed->SetActive(false);
    Step(1);
    DragThrough({{0, 0}});
    EXPECT_EQ(board->currentAtkGrid, Cell(0, 0));
    EXPECT_FLOAT_EQ(swing(), 0.0f);
    BattleDragHero::hasDragged = draggedBefore;
}

TEST_F(UIBattleTest, AutomaticBattleWithoutTodaysAdvertAsksFirst) {
    Open();
    PlayerData::battleAD.battleAuto_AdCount = 0;
    Click("UIBattle/bottom/btnAuto");
    Step(1);
    EXPECT_TRUE(PromptShown(Util::LangText(UIBattle::kAutoAdQuestion)));
    EXPECT_FALSE(run->isAutoBattle);
}

TEST_F(UIBattleTest, NextLayerTooEarlyIsRefused) {
    Open();
    auto sprite = [this] { return Node("btnEnterNextLayer")->GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(), UIBattle::kNextLayerNotYet);  // not usable yet, so not in colour
    run->isCanClickEnterNextLayer = true;
    battle->StyleNextLayer();
    EXPECT_EQ(sprite(), UIBattle::kNextLayerReady);
    run->isCanClickEnterNextLayer = false;
    battle->StyleNextLayer();
    Click("UIBattle/btnEnterNextLayer");
    Step(1);
    EXPECT_TRUE(PromptShown(Util::LangText(UIBattle::kNextLayerTooEarly)));
    EXPECT_EQ(run->currentMapLayer->mapLevelLayer, 1);
}

TEST_F(UIBattleTest, AttributeSwitchHidesAndShowsTheMonsterNumbers) {
    Open();
    ASSERT_TRUE(Cell(0, 0)->monsterAttributes->ActiveSelf());
    Click("UIBattle/btnMonsterAttributeSwitch");
    EXPECT_TRUE(PlayerData::isMonsterAttributeSwitch);
    EXPECT_FALSE(Cell(0, 0)->monsterAttributes->ActiveSelf());
    EXPECT_EQ(battle->btnMonsterAttributeSwitch_Text->text, "开启");
    EXPECT_EQ(battle->btnMonsterAttributeSwitch_Image->sprite, battle->sprite_Eye_1);
    Click("UIBattle/btnMonsterAttributeSwitch");
    EXPECT_FALSE(PlayerData::isMonsterAttributeSwitch);
    EXPECT_TRUE(Cell(0, 0)->monsterAttributes->ActiveSelf());
    EXPECT_EQ(battle->btnMonsterAttributeSwitch_Text->text, "关闭");
}

TEST_F(UIBattleTest, TimersRunOnlyWhileTheScreenIsShown) {
    Open();
    int fired = 0;
    XTimer::Instance().In(0.5f, 1, [&](XTimer::TimerAction&) { ++fired; });
    ui().Close<UIBattle>();
    StepSeconds(1.0);
    EXPECT_EQ(fired, 0);
    battle = ui().Open<UIBattle>();
    StepSeconds(0.6);
    EXPECT_EQ(fired, 1);
}

TEST_F(UIBattleTest, NewPlayerHintOncePerProgramStart) {
    UIBattle::isPromptNewPlayer = false;
    PlayerData::isNewPlayer = true;
    Open();
    StepSeconds(1.0);
    EXPECT_TRUE(PromptShown(Util::LangText(UIBattle::kNewPlayerHint)));
    ui().Close("UIPromptConfirm");
    Open();
    StepSeconds(1.0);
    EXPECT_FALSE(PromptShown(Util::LangText(UIBattle::kNewPlayerHint)));
    PlayerData::isNewPlayer = false;
}

TEST_F(UIBattleTest, NewPlayerHintWaitsUntilTheHeroIsIdle) {
    UIBattle::isPromptNewPlayer = false;
    PlayerData::isNewPlayer = true;
    Open();
    DragThrough({{0, 0}, {0, 1}, {1, 1}, {1, 2}});  // a preset path keeps the hero busy for seconds
    StepSeconds(2.2);
    ASSERT_TRUE(board->currentAtkGrid || !board->dragEnterGrids.Empty());
    EXPECT_FALSE(PromptShown(Util::LangText(UIBattle::kNewPlayerHint)));  // not over the fight
    ASSERT_TRUE(WaitKilled(1, 2, 20.0));
    StepSeconds(0.6);
    EXPECT_TRUE(PromptShown(Util::LangText(UIBattle::kNewPlayerHint)));
    PlayerData::isNewPlayer = false;
}

TEST_F(UIBattleTest, MiniPanelShowsTheHeroNumbers) {
    Open();
    auto* mini = Node("battlePlayPK/heroMiniParam")->GetComponent<BattleMiniParam>();
    ASSERT_NE(mini, nullptr);
    BaseRoleData d;
    d.atk = 28.26;
    d.atkSpeed = 60;
    d.crit = 5.06;
    d.suckBlood = 0;
    d.revive = 0.5;
    mini->UpdateShow(d);
    EXPECT_EQ(mini->textAttribute_Atk->text, "28.3");
    EXPECT_EQ(mini->textAttribute_AtkSpeed->text, "60.0");
    EXPECT_EQ(mini->textAttribute_Crit->text, "5.1");
    EXPECT_EQ(mini->textAttribute_suckBlood->text, "0.0");
    EXPECT_EQ(mini->textAttribute_Revive->text, "0.50");
}

// The fighter's info box shows its first two lines whole and nothing of the third, at either
// text size (the rest scrolls).
TEST_F(UIBattleTest, FighterInfoBoxShowsTwoWholeLines) {
    for (TextSize textSize : {TextSize::Standard, TextSize::Large}) {
        SCOPED_TRACE(static_cast<int>(textSize));
        TextSizeSetting::Set(textSize);
        for (const char* actor : OpenFighters()) {
            BattleActor* fighter = Fighter(actor);
            ASSERT_NE(fighter, nullptr) << actor;
            fighter->UpdateShowInfo(BaseRoleData{});
            const std::string view = std::string("battlePlayPK/") + actor + "/infoBg/Scroll View/Viewport";
            engine::Node* viewport = Node(view);
            ASSERT_NE(viewport, nullptr) << view;
            const engine::Text* text = fighter->textInfo;
            const std::vector<float> tops = LineTops(*text);
            ASSERT_GE(tops.size(), 3u) << text->text;
            const float shown = viewport->Rect().Size().y;
            const float em = static_cast<float>(text->Layout().runs.front().size);
            EXPECT_GE(shown, tops[1] + 1.1f * em) << actor << ": the second line is cut";
            EXPECT_LE(shown, tops[2]) << actor << ": the third line peeks in";
        }
    }
    TextSizeSetting::Set(TextSize::Standard);
}

// Each stat of the info box keeps its own line, in both languages at both text sizes, with
// numbers as wide as a late fight has them (a long line used to break "350.0" after the point).
TEST_F(UIBattleTest, FighterInfoKeepsEachStatOnOneLine) {
    // HP, HPMax, attack, attack speed, defence, crit, dodge, damage reduction and increase, life
    // steal, reflect, stun chance, stun time (ms), revive.
    const BaseRoleData d(std::string_view("5200,5200,3360.5,350,1200,25,15,100,250.5,12,8,30,1500,1"));
    for (LocalizationLanguage language :
         {LocalizationLanguage::ChineseSimplified, LocalizationLanguage::English}) {
        for (TextSize textSize : {TextSize::Standard, TextSize::Large}) {
            SCOPED_TRACE(static_cast<int>(language) * 10 + static_cast<int>(textSize));
            LocalizationManager::Instance().SetLanguage(language);
            TextSizeSetting::Set(textSize);
            for (const char* actor : OpenFighters()) {
                BattleActor* fighter = Fighter(actor);
                ASSERT_NE(fighter, nullptr) << actor;
                fighter->UpdateShowInfo(d);
                const engine::Text* text = fighter->textInfo;
                const std::vector<float> tops = LineTops(*text);
                const size_t stats =
                    static_cast<size_t>(std::count(text->text.begin(), text->text.end(), '\n')) + 1;
                EXPECT_EQ(tops.size(), stats) << actor << ": a stat broke over two lines\n" << text->text;
                EXPECT_GE(text->fontSize, 14) << actor;
            }
        }
    }
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
    TextSizeSetting::Set(TextSize::Standard);
}

}  // namespace
}  // namespace lc::test
