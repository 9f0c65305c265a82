#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LobbyPagesTestSupport.h"
#include "core/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/AchievementTasks.h"
#include "ui/lobby/ItemObject.h"
#include "ui/lobby/UIAchievement.h"
#include "ui/widgets/UIButton.h"

namespace lc::test {
namespace {

// The achievement tab of the lobby on the shipped task chains.
class AchievementScreenTest : public LobbyPagesFixture {
  protected:
    void OpenTab() {
        Click("UIMain/bottom/btnAchievement");
        Seconds(0.4);
    }
    // Rows are copies of the first: item, item_1, ... in the order of the types' first tasks.
    static std::string Row(size_t index, const std::string& below) {
        return "UIAchievement/Scroll View/Viewport/itemParent/item" +
               (index == 0 ? std::string() : "_" + std::to_string(index)) + "/" + below;
    }
    static size_t RowOfType(int type) {
        const auto groups = AchievementTasks::Groups();
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i].type == type) return i;
        return 0;
    }
    static const Configs::Task& FirstOf(int type) {
        return *AchievementTasks::Groups()[RowOfType(type)].tasks.front();
    }
};

TEST_F(AchievementScreenTest, TheHiddenRecountDrivesTheRedDotAndAClaimAdvancesTheChain) {
    EXPECT_FALSE(Shown("UIMain/bottom/btnAchievement/redDot"));
    auto* screen = ui().GetUI<UIAchievement>();
    ASSERT_NE(screen, nullptr) << "the bottom bar opened it hidden";
    auto* group = screen->GetNode()->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);

    const Configs::Task& first = FirstOf(1);
    PlayerData::allMapLevel.AddMap(first.param2).succeedMaxLayer = first.param1;  // a run got this deep
    ui().Open("UIAchievement", {false});
    Msg::Lobby_Update_btnAchievement_RedDot.Broadcast();
    EXPECT_EQ(UIAchievement::canGetAwardCount, 1);
    EXPECT_TRUE(Shown("UIMain/bottom/btnAchievement/redDot"));

    OpenTab();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    const size_t row = RowOfType(1);
    EXPECT_EQ(TextAt(Row(row, "TitleBg/textTaskTitle")), first.name);
    EXPECT_EQ(TextAt(Row(row, "progressBg/textProgressValue")),
              "进度：" + std::to_string(first.param1) + "/" + std::to_string(first.param1));
    EXPECT_EQ(TextAt(Row(row, "btnGet/text_btnGet")), "领取");
    EXPECT_TRUE(At(Row(row, "btnGet"))->GetComponent<engine::Image>()->Enabled()) << "a claim is a button";
    // A task not reached yet says so as plain text, not as a button that cannot be pressed.
    const size_t other = RowOfType(2);
    ASSERT_NE(other, row);
    EXPECT_EQ(TextAt(Row(other, "btnGet/text_btnGet")), "未达成");
    EXPECT_FALSE(At(Row(other, "btnGet"))->GetComponent<engine::Image>()->Enabled());
    EXPECT_FALSE(At(Row(other, "btnGet"))->GetComponent<UIButton>()->IsInteractable());
    EXPECT_TRUE(Shown(Row(row, "btnGet/redDot")));
    EXPECT_TRUE(Shown(Row(row, "lightBg")));
    const std::int64_t exp = PlayerData::exp.value;
    ASSERT_TRUE(Click(Row(row, "btnGet")));
    Seconds(0.4);
    EXPECT_TRUE(Shown("UIAchievementGetResult"));
    EXPECT_EQ(Shown("UIAchievementGetResult/bg/AssetUI/expBg"), first.awardExp > 0);
    EXPECT_EQ(PlayerData::exp.value, exp + first.awardExp);
    EXPECT_EQ(PlayerData::allEquips.Achievement_GetLastTaskID(1), first.taskId);
    EXPECT_NE(Stored("allEquips").find(std::to_string(first.taskId)), std::string::npos);
    // The next task of the chain is not reached yet; the red dot goes.
    EXPECT_EQ(TextAt(Row(row, "btnGet/text_btnGet")), "未达成");
    EXPECT_NE(TextAt(Row(row, "TitleBg/textTaskTitle")), first.name);
    EXPECT_EQ(UIAchievement::canGetAwardCount, 0);
    EXPECT_FALSE(Shown("UIMain/bottom/btnAchievement/redDot"));
    Click("UIAchievementGetResult/bg/btnOk");
    // Pressing a row that cannot be claimed does nothing.
    Click(Row(row, "btnGet"));
    EXPECT_FALSE(Shown("UIAchievementGetResult"));
}

// Images drawn after the text (later in tree order) that cover part of it.
std::vector<std::string> CoveringImages(const engine::Node* root, const engine::Node* text) {
    std::vector<const engine::Node*> order;
    std::function<void(const engine::Node*)> walk = [&](const engine::Node* n) {
        if (!n->ActiveInHierarchy()) return;
        order.push_back(n);
        for (size_t i = 0; i < n->ChildCount(); ++i) walk(n->Child(i));
    };
    walk(root);
    std::vector<std::string> out;
    const engine::Rect a = text->Rect().WorldRect();
    for (auto it = std::find(order.begin(), order.end(), text); it != order.end(); ++it) {
        auto* img = (*it)->GetComponent<engine::Image>();
        if (!img || !img->Enabled() || img->sprite.empty() || img->color.a < 0.5f) continue;
        const engine::Rect b = (*it)->Rect().WorldRect();
        if (std::min(a.Max().x, b.Max().x) > std::max(a.x, b.x) + 2 &&
            std::min(a.Max().y, b.Max().y) > std::max(a.y, b.y) + 2)
            out.push_back((*it)->Path());
    }
    return out;
}

// The claimed award's title is readable: no picture of the screen is drawn over it.
TEST_F(AchievementScreenTest, TheAwardTitleIsDrawnOverItsRibbon) {
    const Configs::Task& first = FirstOf(1);
    PlayerData::allMapLevel.AddMap(first.param2).succeedMaxLayer = first.param1;
    OpenTab();
    ASSERT_TRUE(Click(Row(RowOfType(1), "btnGet")));
    Seconds(0.6);
    const std::string title = LocalizationManager::Instance().GetText("task_result_title");
    const engine::Node* shown = nullptr;
    std::function<void(const engine::Node*)> find = [&](const engine::Node* n) {
        if (auto* t = n->GetComponent<engine::Text>(); t && n->ActiveInHierarchy() && t->text == title)
            shown = n;
        for (size_t i = 0; i < n->ChildCount(); ++i) find(n->Child(i));
    };
    find(At("UIAchievementGetResult"));
    ASSERT_NE(shown, nullptr) << "no visible title";
    EXPECT_EQ(CoveringImages(At("UIAchievementGetResult"), shown), std::vector<std::string>{});
}

TEST_F(AchievementScreenTest, DescriptionsProgressAndTheFinishedChain) {
    const Configs::Task& explore = FirstOf(1);
    OpenTab();
    // A map never played counts 0 and cannot be claimed.
    PlayerData::allMapLevel = {};
    ui().Open("UIAchievement", {true});
    const size_t row1 = RowOfType(1);
    EXPECT_EQ(TextAt(Row(row1, "progressBg/textProgressValue")), "进度：0/" + std::to_string(explore.param1));
    EXPECT_FALSE(At(Row(row1, "btnGet"))->GetComponent<UIButton>()->Interactable());
    const std::string pattern = ConfigManager::LanguageMag.Get(explore.desc);
    ASSERT_NE(pattern.find("{0}"), std::string::npos);
    EXPECT_EQ(TextAt(Row(row1, "textTaskInfo")).find("{"), std::string::npos) << "filled";

    // Every task of type 3 claimed: the last one's name and the finished text, no button.
    const auto heroes = AchievementTasks::Groups()[RowOfType(3)].tasks;
    for (const Configs::Task* t : heroes) PlayerData::allEquips.Achievement_CacheCompleteTask(3, t->taskId);
    ui().Open("UIAchievement", {true});
    const size_t row3 = RowOfType(3);
    EXPECT_EQ(TextAt(Row(row3, "TitleBg/textTaskTitle")), heroes.back()->name);
    EXPECT_EQ(TextAt(Row(row3, "textTaskInfo")), "<color=#B4B4B4>该类型成就已经全部完成！</color>");
    EXPECT_FALSE(Shown(Row(row3, "btnGet")));
    EXPECT_FALSE(Shown(Row(row3, "progressBg")));
}

// Past the goal the text shows the goal reached ("5/5", not "19/5"); the row keeps the real count.
TEST_F(AchievementScreenTest, TheProgressTextStopsAtTheGoal) {
    const Configs::Task& first = FirstOf(1);
    const size_t row = RowOfType(1);
    struct Case {
        int reached;
        int shown;
    };
    for (const Case c : {Case{first.param1 - 1, first.param1 - 1}, Case{first.param1, first.param1},
                         Case{first.param1 + 14, first.param1}}) {
        PlayerData::allMapLevel.AddMap(first.param2).succeedMaxLayer = c.reached;
        ui().Open("UIAchievement", {true});
        EXPECT_EQ(TextAt(Row(row, "progressBg/textProgressValue")),
                  "进度：" + std::to_string(c.shown) + "/" + std::to_string(first.param1))
            << "reached " << c.reached;
        const ItemObject* item = ui().GetUI<UIAchievement>()->itemAry->GetItem(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->currentCount, c.reached);
        EXPECT_EQ(item->isCanGet, c.reached >= first.param1);
    }
}

// A task naming a map the table lacks cannot be claimed; its row says so and is logged, the
// other rows work.
TEST_F(AchievementScreenTest, ATaskNamingAMissingMapIsUnavailable) {
    std::vector<Configs::Task> tasks;
    for (const auto& e : ConfigManager::Tasks) tasks.push_back(*e.record);
    tasks[0].param2 = 77;
    ConfigManager::Tasks.Clear();
    for (const auto& t : tasks) ConfigManager::Tasks.Add(t.taskId, t);
    PlayerData::allMapLevel.AddMap(77).succeedMaxLayer = 99;  // a stray record of the profile
    PlayerData::allHero.AddHero(2);                           // the hero chain's first task is reached
    OpenTab();
    EXPECT_EQ(TextAt(Row(0, "btnGet/text_btnGet")), "暂不可用");
    EXPECT_FALSE(At(Row(0, "btnGet"))->GetComponent<UIButton>()->Interactable());
    EXPECT_GE(Count("77"), 1);
    EXPECT_EQ(TextAt(Row(RowOfType(3), "btnGet/text_btnGet")), "领取");
    EXPECT_EQ(UIAchievement::canGetAwardCount, 1);
}

TEST_F(AchievementScreenTest, TheDebugHookAddsTenAdverts) {
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    OpenTab();
    auto* screen = ui().GetUI<UIAchievement>();
    ASSERT_NE(screen, nullptr);
    screen->Test_AddLookAd();
    EXPECT_EQ(PlayerData::lookAdCount, UIAchievement::kLookAdTestStep);
    const size_t row = RowOfType(6);
    EXPECT_EQ(screen->itemAry->GetItem(row)->currentCount, UIAchievement::kLookAdTestStep) << "refreshed";
    const int goal = FirstOf(6).param1;
    const int shown = std::min(UIAchievement::kLookAdTestStep, goal);
    EXPECT_EQ(TextAt(Row(row, "progressBg/textProgressValue")),
              "进度：" + std::to_string(shown) + "/" + std::to_string(goal));
}

}  // namespace
}  // namespace lc::test
