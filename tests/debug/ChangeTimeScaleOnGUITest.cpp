#include <gtest/gtest.h>
#include <imgui.h>

#include "debug/ChangeTimeScaleOnGUI.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImmediateGui.h"

namespace lc::test {
namespace {

using engine::PrefsStore;
constexpr const char* kKey = ChangeTimeScaleOnGUI::KEY_ChangeTimeScale_Position;

// The window on a node of a headless scene, drawn by a Dear ImGui context of the test's own
// (750 x 1334 pixels, the default font at the window's size); the mouse is the test's.
class ChangeTimeScaleTest : public ::testing::Test {
  protected:
    engine::Scene scene;
    engine::Node* node = nullptr;
    std::vector<std::string> lines;

    void SetUp() override {
        PrefsStore::Instance().OpenInMemory();
        engine::GameTime::Reset();
        engine::Log::SetSink([this](engine::LogLevel, const std::string& l) { lines.push_back(l); });
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(750, 1334);
        ImFontConfig font;
        font.SizePixels = 24;
        io.Fonts->AddFontDefault(&font);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override {
        if (node) node->Destroy();
        scene.EndFrame();
        ImGui::DestroyContext(context_);
        engine::Log::SetSink({});
        engine::GameTime::Reset();
        PrefsStore::Instance().Close();
    }
    ChangeTimeScaleOnGUI* Show() {
        node = scene.Root()->CreateChild("timeScaleWindow");
        return node->AddComponent<ChangeTimeScaleOnGUI>();
    }
    // One interface pass with the mouse at `mouse`, pressed or not.
    void Pass(ImVec2 mouse = ImVec2(-1, -1), bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60;
        io.MousePos = mouse;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        engine::ImmediateGui::RunAll();
        ImGui::Render();
    }
    void ClickAt(ImVec2 p) {
        Pass(p);
        Pass(p, true);
        Pass(p);
    }
    static ImVec2 At(const engine::Rect& r, float dx, float dy) { return ImVec2(r.x + dx, r.y + dy); }

  private:
    ImGuiContext* context_ = nullptr;
};

TEST_F(ChangeTimeScaleTest, StoredPositionIsReadAndWrittenBackWhenHidden) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        float x, y;
        bool expanded;
        const char* saved;
    };
    const Case cases[] = {
        {nullptr, 32, 32, false, "32_32_0"},        {"100_250", 100, 250, false, "100_250_0"},
        {"100_250_1", 100, 250, true, "100_250_1"}, {"7_9_0", 7, 9, false, "7_9_0"},
        {"12.5_40_1", 12.5f, 40, true, "13_40_1"},  {"abc", 32, 32, false, "32_32_0"},
        {"5_x_1", 32, 32, true, "32_32_1"},         {"", 32, 32, false, "32_32_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        PrefsStore::Instance().DeleteAll();
        if (c.stored) PrefsStore::Instance().SetString(kKey, c.stored);
        auto* w = Show();
        EXPECT_FLOAT_EQ(w->windowRect.x, c.x);
        EXPECT_FLOAT_EQ(w->windowRect.y, c.y);
        EXPECT_EQ(w->isShowMore, c.expanded);
        EXPECT_EQ(w->runSpeedStrs.front(), "0.01");
        EXPECT_EQ(w->runSpeedStrs[1], "0.25");
        EXPECT_EQ(w->runSpeedStrs[4], "1");
        node->SetActive(false);
        EXPECT_EQ(PrefsStore::Instance().GetString(kKey), c.saved);
        node->Destroy();
        scene.EndFrame();
        node = nullptr;
    }
}

TEST_F(ChangeTimeScaleTest, DraggingTheTitleBarMovesTheWindowAndTheNewPlaceIsSaved) {
    PrefsStore::Instance().SetString(kKey, "100_200_0");
    auto* w = Show();
    Pass();
    Pass();
    const ImVec2 grab = At(w->windowRect, 60, 20);  // on the title bar
    Pass(grab);
    Pass(grab, true);
    for (int i = 1; i <= 5; ++i) Pass(ImVec2(grab.x + 30 * i, grab.y + 50 * i), true);
    Pass(ImVec2(grab.x + 150, grab.y + 250));
    EXPECT_NEAR(w->windowRect.x, 250, 1);
    EXPECT_NEAR(w->windowRect.y, 450, 1);
    node->SetActive(false);
    EXPECT_EQ(PrefsStore::Instance().GetString(kKey), "250_450_0");
}

TEST_F(ChangeTimeScaleTest, TheWindowStaysOnTheScreen) {
    PrefsStore::Instance().SetString(kKey, "5000_-300_1");
    auto* w = Show();
    Pass();
    Pass();
    EXPECT_FLOAT_EQ(w->windowRect.x, 750 - w->windowRect.w);
    EXPECT_FLOAT_EQ(w->windowRect.y, 0);
    // Dragged past the bottom edge, it stops there.
    const ImVec2 grab = At(w->windowRect, 60, 20);
    Pass(grab);
    Pass(grab, true);
    for (int i = 1; i <= 5; ++i) Pass(ImVec2(grab.x, grab.y + 400 * i), true);
    Pass(ImVec2(grab.x, grab.y + 2000));
    EXPECT_FLOAT_EQ(w->windowRect.y, 1334 - w->WindowHeight());
}

TEST_F(ChangeTimeScaleTest, TheButtonExpandsTheWindowWhoseSpeedsSetTheTimeScale) {
    auto* w = Show();
    Pass();
    Pass();
    EXPECT_EQ(w->btnContent, "设置TimeScale-○");
    EXPECT_FLOAT_EQ(w->WindowHeight(), ChangeTimeScaleOnGUI::kCollapsedHeight);
    // The toggle button is the first thing below the 40-unit title bar.
    ClickAt(At(w->windowRect, 30, ChangeTimeScaleOnGUI::kDragAreaHeight + 20));
    EXPECT_TRUE(w->isShowMore);
    Pass();
    EXPECT_EQ(w->btnContent, "设置TimeScale-●");
    EXPECT_EQ(w->ScaleLabel(), "加速TimeScale :1");

    w->SelectSpeed(11);
    EXPECT_DOUBLE_EQ(engine::GameTime::TimeScale(), 8);
    EXPECT_EQ(w->ScaleLabel(), "加速TimeScale :8");
    EXPECT_EQ(lines.back(), "Time.TimeScale=1Index=>11");
    w->SelectSpeed(0);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::GameTime::TimeScale()), 0.01f);
    EXPECT_EQ(lines.back(), "Time.TimeScale=8Index=>0");
    w->ResetSpeed();
    EXPECT_DOUBLE_EQ(engine::GameTime::TimeScale(), 1);
    EXPECT_EQ(w->selectedIndex, 4);

    w->SelectSpeed(6);
    node->SetActive(false);  // hidden: normal speed again, expanded state saved
    EXPECT_DOUBLE_EQ(engine::GameTime::TimeScale(), 1);
    EXPECT_EQ(w->selectedIndex, 4);
    EXPECT_EQ(PrefsStore::Instance().GetString(kKey), "32_32_1");
    EXPECT_FALSE(engine::ImmediateGui::Any());
}

TEST_F(ChangeTimeScaleTest, HidingLeavesASpeedItDidNotSetAlone) {
    Show();
    engine::GameTime::SetTimeScale(3);  // the battle's own speed setting
    node->SetActive(false);
    EXPECT_DOUBLE_EQ(engine::GameTime::TimeScale(), 3);
}

}  // namespace
}  // namespace lc::test
