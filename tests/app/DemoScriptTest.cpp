#include <gtest/gtest.h>

#include "app/SceneScriptTarget.h"
#include "app/ScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Paths.h"
#include "engine/res/AtlasSpriteCatalog.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Toggle.h"

namespace lc::app {
namespace {

using engine::Node;

// Every script command against the real demo screen and the real input system.
class DemoScriptTest : public ::testing::Test {
  protected:
    engine::Scene scene;
    engine::InputSystem input;
    Node* demo = nullptr;
    std::vector<std::string> shots;

    void SetUp() override {
        engine::AtlasSpriteCatalog::Install();
        engine::SdlTextMeasurer::Install();
        Node* canvasNode = scene.Root()->CreateChild("Canvas");
        input.SetCanvas(canvasNode->AddComponent<engine::Canvas>());
        std::vector<std::string> errors;
        auto t = engine::Template::Load(engine::Paths::ResourceRoot() / "ui/UIDemo.json", errors,
                                        engine::SpriteCatalog::Current());
        ASSERT_TRUE(t) << (errors.empty() ? "" : errors[0]);
        demo = canvasNode->AddChild(t->Instantiate());
        Frame();
    }
    void Frame() {
        scene.Update(1.0f / 60);
        engine::LayoutSystem::Run(*demo->Parent());
        scene.EndFrame();
    }
    ScriptRunner::State Play(const std::string& text, std::string* failure) {
        SceneScriptTarget target(scene, input, [this](const std::string& f) {
            shots.push_back(f);
            return std::string();
        });
        ScriptRunner runner(Script::Parse(text, "demo.txt"), target);
        for (int i = 0; i < 600 && runner.GetState() == ScriptRunner::State::Running; ++i) {
            runner.Step(1.0 / 60);
            input.Update(1.0 / 60);
            Frame();
        }
        *failure = runner.Failure();
        return runner.GetState();
    }
};

TEST_F(DemoScriptTest, ClicksTypesAndChecksThroughTheInputSystem) {
    auto* toggle = demo->Find<engine::Toggle>("panel/toggleMusic");
    ASSERT_NE(toggle, nullptr);
    bool wasOn = toggle->IsOn();
    std::string failure;
    auto state = Play(
        "expect-visible UIDemo/panel/btnStart\n"
        "expect-text UIDemo/panel/title 引擎演示\n"
        "click UIDemo/panel/toggleMusic\n"
        "type UIDemo/panel/inputName 兑换码 ABC\n"
        "expect-text UIDemo/panel/inputName 兑换码 ABC\n"
        "press UIDemo/panel/btnBack 0.2\n"
        "drag UIDemo/panel/sliderVolume/handle UIDemo/panel/btnStart\n"
        "shot a.png\n",
        &failure);
    EXPECT_EQ(state, ScriptRunner::State::Finished) << failure;
    EXPECT_NE(toggle->IsOn(), wasOn);
    EXPECT_EQ(demo->Find<engine::InputField>("panel/inputName")->GetText(), "兑换码 ABC");
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
}

TEST_F(DemoScriptTest, FailuresSayWhatWasFound) {
    std::string failure;
    EXPECT_EQ(Play("expect-text UIDemo/panel/title 开始\n", &failure), ScriptRunner::State::Failed);
    EXPECT_EQ(failure, "demo.txt:1: expect-text UIDemo/panel/title: expected \"开始\", found \"引擎演示\"");
    EXPECT_EQ(Play("wait 0.1\nclick UIDemo/panel/nothing\n", &failure), ScriptRunner::State::Failed);
    EXPECT_NE(
        failure.find("demo.txt:2: click UIDemo/panel/nothing: no \"nothing\" under Canvas/UIDemo/panel"),
        std::string::npos)
        << failure;
    demo->Find("panel/btnStart")->SetActive(false);
    EXPECT_EQ(Play("click UIDemo/panel/btnStart\n", &failure), ScriptRunner::State::Failed);
    EXPECT_NE(failure.find("demo.txt:1: click UIDemo/panel/btnStart: "), std::string::npos) << failure;
}

}  // namespace
}  // namespace lc::app
